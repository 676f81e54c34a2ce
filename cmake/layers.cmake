# The layers, lowest first, each with the layers it stands on: its library links them, and its files
# may include their headers (and those of the layers below them). cmake/CheckIncludes.cmake reads
# every #include "layer/..." against this table, so that a header-only include the wrong way fails
# the build as a call the wrong way does. contract/ holds headers only: what the module and its editor
# part share.
set(PLUMORA_LAYERS platform resources settings contract output icons preview tracks ui core editor host)
set(PLUMORA_LAYER_platform "")
set(PLUMORA_LAYER_resources platform)
set(PLUMORA_LAYER_settings platform)
set(PLUMORA_LAYER_contract platform settings)
set(PLUMORA_LAYER_output settings)
set(PLUMORA_LAYER_icons settings)
set(PLUMORA_LAYER_preview icons settings)
set(PLUMORA_LAYER_tracks settings)
set(PLUMORA_LAYER_ui contract tracks resources settings)
set(PLUMORA_LAYER_core contract output preview resources tracks)
set(PLUMORA_LAYER_editor contract ui)
set(PLUMORA_LAYER_host core tracks resources)
