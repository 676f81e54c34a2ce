#pragma once

// The runtime's files: published under these names beside the page, and carried by the module as
// resources of these types under the same names (found without regard to case). The resource script
// and resources/CMakeLists.txt, which embed them, name the same files.
inline constexpr char kRuntimeScriptName[] = "plumora.min.js";
inline constexpr char kRuntimeScriptType[] = "JS";
inline constexpr char kRuntimeStylesheetName[] = "plumora.css";
inline constexpr char kRuntimeStylesheetType[] = "CSS";
// The script of chapters and lyrics, published only for a player that shows them; a script too.
inline constexpr char kRuntimeTextScriptName[] = "plumora-text.min.js";
// The script of the waveform slider and even loudness, published only for a player that uses one.
inline constexpr char kRuntimeSoundScriptName[] = "plumora-sound.min.js";
