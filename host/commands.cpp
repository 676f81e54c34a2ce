/*
 * Holds the table that ties each command name to its usage, help, options and the function that
 * runs it. The table is built on the first call of Commands and shared by later callers as a
 * constant. The folder options, which call and publish both accept, are taken from one declared
 * list and put behind the command's own, so the two commands cannot drift apart. The run functions
 * ask for their options by name as text, so a name changed here has to be changed there as well,
 * as with --json in RunSet or --force in RunNew.
 */
#include "host/commands.h"

#include "host/folder_options.h"

namespace host {

namespace {

// A command's own options followed by the folder options.
std::vector<Option> WithFolderOptions(std::vector<Option> options) {
  // A reference, so the shared declarations are copied once, by the insert below, and stay as they
  // are for the next command that needs them.
  const std::vector<Option>& folders = FolderOptionDeclarations();
  // The parameter is this function's own vector, so growing it touches neither the caller's list
  // nor the shared one. The order of both lists is kept: call brings one option, so its folder
  // options start at index 1, and publish brings three, so they start at index 3.
  options.insert(options.end(), folders.begin(), folders.end());
  return options;
}

}  // namespace

// Entries are filled by position: name, usage, one-line summary, help text, options, run function,
// then optionally a function that gives more help and a number. An entry with the number but no
// help function needs nullptr between them, as add and publish have; without it the 3 would land
// in the help function's place. That 3 matches the status their help gives for work that was done
// but whose printed lines could not all be written. A new command needs its run function declared
// in commands.h and an entry here.
const std::vector<Command>& Commands() {
  // An option is filled by position too: name, placeholder for its value, description and, for
  // preview's --out, the short form -o. nullptr as the placeholder marks a flag that takes no
  // value, such as --force and --save. The help texts are plain literals that have to be kept in
  // step by hand: the exit statuses repeat what the code returns or throws (PublishWidgets returns
  // 1 when files are missing, HostError carries 2 unless told otherwise), and the 320x340 of edit
  // and preview is typed out, while publish asks the object for its minimum size.
  static const std::vector<Command> commands = {
      {"info",
       "[--toolbar-bitmap OUT.png]",
       "toolbar text, description, version, minimum size, module path",
       "Prints the module's toolbar text, description, version and minimum size.\n",
       {{"--toolbar-bitmap", "OUT.png", "also write the toolbar bitmap as a PNG file"}},
       RunInfo},
      {"new",
       "FILE [--force]",
       "store a new widget's settings in a widget file",
       "Stores a new widget's settings (the defaults and five sample tracks) in FILE.\n",
       {{"--force", nullptr, "replace FILE when it exists"}},
       RunNew},
      {"show",
       "FILE",
       "print a widget's settings as JSON",
       "Prints the widget's settings as one JSON object keyed by member name; m_mapBreakpoints lists the\n"
       "breakpoints (the keys that are numbers), and the settings stored beside them follow as members.\n",
       {},
       RunShow},
      {"set",
       "FILE NAME=VALUE... | plumora set FILE --json F",
       "change settings by member name",
       "Changes settings by member name. VALUE is read as JSON when it parses, else as plain text:\n"
       "ints and flags as numbers, colours as \"#RRGGBB\", m_arrPlaylist as an array of entries\n"
       "\"audio|title|artist|cover\" (a length in seconds and later fields may follow), m_mapBreakpoints as\n"
       "an object keyed by breakpoint numbers, which replaces the stored breakpoints; a text member takes\n"
       "VALUE as typed.\n"
       "Waits while another command changes FILE; a read-only FILE is refused and left alone.\n",
       {{"--json", "F", "merge an object of that form (F may be - for standard input)"}},
       RunSet},
      {"add",
       "FILE TRACK...",
       "append audio files to a widget's playlist, with their tags and covers",
       "Appends one playlist entry per audio file, in the order given; a folder adds its audio files, at any\n"
       "depth, sorted as a person sorts them (\"2\" before \"10\"). Title and artist come from the file's\n"
       "tags (else the title from its name), the cover from its embedded picture (stored once below\n"
       "$XDG_DATA_HOME/plumora/covers/) or a cover, folder or front image beside it. Prints a line per\n"
       "track added (stdout) or refused (stderr), saves FILE atomically under its lock, and exits 0 when every track\n"
       "was added, 1 when some were refused or came without their covers, 2 when FILE could not be read or\n"
       "saved, 3 when FILE was saved but what add prints could not all be written (do not add again).\n"
       "An M3U or M3U8 playlist adds the tracks it lists, each read as a file; one whose file is not\n"
       "here, or that is a web address, is added as the list names it (#EXTINF's title and artist).\n",
       {},
       RunAdd,
       nullptr,
       3},
      {"export-m3u",
       "FILE OUT",
       "write a widget's playlist as an M3U8 playlist",
       "Writes the widget's playlist to OUT (- for standard output) as an M3U8 playlist in UTF-8: an\n"
       "#EXTINF line with each track's length (-1 when the entry has none) and \"Artist - Title\", then\n"
       "its place. Files in OUT's folder or below it are named relative to it, others as they stand.\n",
       {},
       RunExportM3u},
      {"analyze",
       "TRACK... | plumora analyze WIDGET",
       "read the loudness and waveform of audio files, or of a widget's tracks",
       "Decodes each audio file (a folder: its audio files, as add finds them) and prints its integrated\n"
       "loudness and true peak (\"-23.0 LUFS, true peak -1.2 dBTP\"). Given one widget file instead, reads\n"
       "its playlist's local tracks and stores their waveform and loudness in it (atomically, under its\n"
       "lock). Each file is decoded in a process of its own, with a time limit, and its result kept below\n"
       "$XDG_DATA_HOME/plumora/analysis/ under the SHA-256 of its bytes, so a file is decoded once. A file\n"
       "that cannot be decoded is reported on stderr and left without. Exits 0 when every file was read,\n"
       "1 when some were refused, 2 when the widget file could not be read or saved.\n",
       {},
       RunAnalyze},
      {"call", "FILE OPERATION [ARG...] [--save] [folder options]",
       "call one operation of a page object and print its raw result",
       "Calls one operation of a page object loaded from FILE (- for a new object) and prints its raw\n"
       "result: texts as UTF-8 with their line ends as returned, ints as decimal text, lists a line each.\n"
       "Folder options are handed to the object first, as the host does.\n",
       WithFolderOptions({{"--save", nullptr, "store the object back into FILE afterwards"}}), RunCall,
       CallOperationsHelp},
      {"publish", "FILE... --out DIR [--breakpoint-css N:MAXWIDTH]... [folder options]",
       "publish widgets into a page with their files",
       "Builds DIR/index.html from the widget files as the web-site builder does (one player per file,\n"
       "FILE may be - for a new widget) and publishes their media, script and stylesheet. Only audio and\n"
       "image files are copied. Exits 0 when every file arrived, 1 when some did not (listed at the end),\n"
       "2 when not even the page could be written, 3 when every file arrived but what publish prints\n"
       "could not all be written to standard output (a full disk, a closed pipe; publishing goes on).\n",
       WithFolderOptions(
           {{"--out", "DIR", "output folder (created when missing)"},
            {"--breakpoint-css", "N:MAXWIDTH", "add breakpoint N's rules under @media (max-width: MAXWIDTHpx)"},
            {"--size", "WxH", "the widgets' size on the page (default: their minimum size)"}}),
       RunPublish, nullptr, 3},
      {"edit",
       "FILE [--size WxH] [--screenshot DIR] [--language CODE]",
       "edit a widget's settings in its property sheet",
       "Opens the widget's property sheet in a window, as the builder does. OK saves FILE (atomically) and\n"
       "prints \"saved\", Cancel leaves it untouched and prints \"unchanged\". Needs a display that shows\n"
       "the window (DISPLAY); without one, --screenshot still writes the pictures. A FILE that could not be\n"
       "saved (read-only, or in a folder that cannot be written) is refused before any window opens. When\n"
       "FILE changed since the sheet opened it, OK asks whether to overwrite it or keep the other change;\n"
       "Keep, or a save that fails, brings the sheet back with the edits.\n",
       {{"--size", "WxH", "the widget's size on the page, which the sheet's preview draws at (default 320x340)"},
        {"--screenshot", "DIR",
         "write PNGs of the pages, the track dialog and the colour popup into DIR; saves nothing, FILE may be -"},
        {"--language", "CODE",
         "the sheet's language in place of the system's: en, de, fr, es, ja, pt-BR, or qps-ploc (every text "
         "wrapped and lengthened, to check layouts)"}},
       RunEdit},
      {"preview",
       "FILE -o OUT.png [--size WxH] [--dpi N]",
       "draw a widget's design preview into a PNG file",
       "Draws the design preview of the widget in FILE (- for a new widget) as the builder's canvas shows it,\n"
       "and writes it as a PNG file.\n",
       {{"--out", "OUT.png", "the PNG file to write (- for standard output)", "-o"},
        {"--size", "WxH", "the widget's size on the canvas in pixels (default 320x340, its minimum size)"},
        {"--dpi", "N", "the canvas's dots per inch (default 96)"}},
       RunPreview},
      {"icons",
       "LIBRARY [--font-library DIR/] [--font-awesome DIR/]",
       "print the icon map of an icon library",
       "Prints the icon map of an icon library, one \"name|character\" line per icon: the built-in tables\n"
       "of \"Font Awesome\", \"Material Icons\" and \"Glyphicons Halflings\", else the first map file\n"
       "(*.json, then *.ijmap) in the library's folder of the font library, else the fall-back characters.\n",
       {{"--font-library", "DIR/", "icon font library folder, one sub-folder per library (ends with /)"},
        {"--font-awesome", "DIR/", "folder of fontawesome-webfont.ttf (ends with /)"}},
       RunIcons},
      {"demo",
       "[--out DIR]",
       "publish and preview the demo player",
       "Publishes the demo player: a new widget whose playlist is five tracks of sound and covers made\n"
       "here, with the playlist shown. Writes DIR/index.html, the media, DIR/demo.plumora and\n"
       "DIR/preview.png, and prints the page's address.\n",
       {{"--out", "DIR", "output folder (default out/demo)"}},
       RunDemo},
  };
  // Being local to the function, the static is initialised on the first call, under the language's
  // own locking, so building it does not depend on the order in which other source files set up
  // their globals. The same constant object comes back each time, so references and pointers into
  // it stay good until static objects are destroyed at exit.
  return commands;
}

}  // namespace host
