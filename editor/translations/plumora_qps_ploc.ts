<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="qps_ploc">
    <context>
        <name>CColorGridPopup</name>
        <message>
            <source>Colors</source>
            <translation>[Çöļöŕš !!!]</translation>
        </message>
    </context>
    <context>
        <name>CColorPicker</name>
        <message>
            <source>More Colors...</source>
            <translation>[Ṁöŕé Çöļöŕš !!!]...</translation>
        </message>
    </context>
    <context>
        <name>CDataExchange</name>
        <message>
            <source>Please enter an integer.</source>
            <translation>[Þļéåšé éñţéŕ åñ îñţéĝéŕ. !!!!!!!!]</translation>
        </message>
        <message>
            <source>Please enter an integer between %1 and %2.</source>
            <translation>[Þļéåšé éñţéŕ åñ îñţéĝéŕ ƀéţŵééñ %1 åñð %2. !!!!!!!!!!!!]</translation>
        </message>
    </context>
    <context>
        <name>CHelpPage</name>
        <message>
            <source>The manual cannot be found. It was looked for at %1.</source>
            <translation>[Ţĥé ɱåñûåļ çåññöţ ƀé ƒöûñð. Îţ ŵåš ļööķéð ƒöŕ åţ %1. !!!!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>No program on this system opens the manual %1.</source>
            <translation>[Ñö þŕöĝŕåɱ öñ ţĥîš šýšţéɱ öþéñš ţĥé ɱåñûåļ %1. !!!!!!!!!!!!!!]</translation>
        </message>
    </context>
    <context>
        <name>CLabelsPage</name>
        <message>
            <source>Fill in labels for:</source>
            <translation>[Ƒîļļ îñ ļåƀéļš ƒöŕ !!!!!!]:</translation>
        </message>
        <message>
            <source>Visitors' language</source>
            <translation>[Ṽîšîţöŕš' ļåñĝûåĝé !!!!!!]</translation>
        </message>
        <message>
            <source>&amp;Fill In</source>
            <translation>[&amp;Ƒîļļ Îñ !!!]</translation>
        </message>
        <message>
            <source>Sets every visitor label to its text in the language chosen</source>
            <translation>[Šéţš éṽéŕý ṽîšîţöŕ ļåƀéļ ţö îţš ţéẋţ îñ ţĥé ļåñĝûåĝé çĥöšéñ !!!!!!!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>[&amp;Ûñðö !!!]</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>[&amp;Ŕéðö !!!]</translation>
        </message>
        <message>
            <source>Fill In Labels</source>
            <translation>[Ƒîļļ Îñ Ļåƀéļš !!!!]</translation>
        </message>
    </context>
    <context>
        <name>CListenerPage</name>
        <message>
            <source>Seconds skipped back</source>
            <translation>[Šéçöñðš šķîþþéð ƀåçķ !!!!!!]</translation>
        </message>
        <message>
            <source>Seconds skipped forward</source>
            <translation>[Šéçöñðš šķîþþéð ƒöŕŵåŕð !!!!!!!]</translation>
        </message>
    </context>
    <context>
        <name>CPlumoraDlg</name>
        <message>
            <source>&amp;Edit...</source>
            <translation>[&amp;Éðîţ !!!]...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>[&amp;Ŕéɱöṽé !!!]</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>[Ṁöṽé &amp;Ûþ !!!]</translation>
        </message>
        <message>
            <source>Move &amp;Down</source>
            <translation>[Ṁöṽé &amp;Ðöŵñ !!!]</translation>
        </message>
        <message>
            <source>&amp;Sort By</source>
            <translation>[&amp;Šöŕţ Ɓý !!!]</translation>
        </message>
        <message>
            <source>&amp;Title</source>
            <translation>[&amp;Ţîţļé !!!]</translation>
        </message>
        <message>
            <source>&amp;Artist</source>
            <translation>[&amp;Åŕţîšţ !!!]</translation>
        </message>
        <message>
            <source>&amp;Length</source>
            <translation>[&amp;Ļéñĝţĥ !!!]</translation>
        </message>
        <message>
            <source>&amp;File Name</source>
            <translation>[&amp;Ƒîļé Ñåɱé !!!]</translation>
        </message>
        <message>
            <source>Open Containing &amp;Folder</source>
            <translation>[Öþéñ Çöñţåîñîñĝ &amp;Ƒöļðéŕ !!!!!!!]</translation>
        </message>
        <message>
            <source>&amp;Copy Path</source>
            <translation>[&amp;Çöþý Þåţĥ !!!]</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>[Åðð !!!]</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>[Éðîţ !!!]</translation>
        </message>
        <message>
            <source>Remove All</source>
            <translation>[Ŕéɱöṽé Åļļ !!!]</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>[Ṁöṽé Ûþ !!!]</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>[Ṁöṽé Ðöŵñ !!!]</translation>
        </message>
        <message>
            <source>All Files</source>
            <translation>[Åļļ Ƒîļéš !!!]</translation>
        </message>
        <message>
            <source>Add...</source>
            <translation>[Åðð !!!]...</translation>
        </message>
        <message>
            <source>Tracks</source>
            <translation>[Ţŕåçķš !!!]</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>[Ļéñĝţĥ !!!]</translation>
        </message>
        <message>
            <source>Filename</source>
            <translation>[Ƒîļéñåɱé !!!]</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>[Ţîţļé !!!]</translation>
        </message>
        <message>
            <source>Artist</source>
            <translation>[Åŕţîšţ !!!]</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>[Îɱåĝé !!!]</translation>
        </message>
        <message>
            <source>Audio Files and Playlists</source>
            <translation>[Åûðîö Ƒîļéš åñð Þļåýļîšţš !!!!!!!!]</translation>
        </message>
        <message>
            <source>E&amp;xport Playlist...</source>
            <translation>[É&amp;ẋþöŕţ Þļåýļîšţ !!!!!]...</translation>
        </message>
        <message>
            <source>M3U8 Playlists</source>
            <translation>[Ṁ3Û8 Þļåýļîšţš !!!!]</translation>
        </message>
        <message>
            <source>M3U Playlists</source>
            <translation>[Ṁ3Û Þļåýļîšţš !!!!]</translation>
        </message>
        <message>
            <source>The playlist was not saved: %1</source>
            <translation>[Ţĥé þļåýļîšţ ŵåš ñöţ šåṽéð: %1 !!!!!!!!!]</translation>
        </message>
        <message>
            <source>Edit Selected &amp;Tracks...</source>
            <translation>[Éðîţ Šéļéçţéð &amp;Ţŕåçķš !!!!!!!]...</translation>
        </message>
        <message>
            <source>Remove M&amp;issing</source>
            <translation>[Ŕéɱöṽé Ṁ&amp;îššîñĝ !!!!!]</translation>
        </message>
        <message>
            <source>Edit Tracks</source>
            <translation>[Éðîţ Ţŕåçķš !!!]</translation>
        </message>
        <message>
            <source>The playlist holds %1 tracks; a page takes at most %2. Please remove some.</source>
            <translation>[Ţĥé þļåýļîšţ ĥöļðš %1 ţŕåçķš; å þåĝé ţåķéš åţ ɱöšţ %2. Þļéåšé ŕéɱöṽé šöɱé. !!!!!!!!!!!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>[Šöûñð !!!]</translation>
        </message>
        <message>
            <source>L&amp;oudness</source>
            <translation>[Ļ&amp;öûðñéšš !!!]</translation>
        </message>
    </context>
    <context>
        <name>CPropertySheet</name>
        <message>
            <source>OK</source>
            <translation>[ÖĶ !!!]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>[Çåñçéļ !!!]</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>[&amp;Åþþļý !!!]</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>[Ĥéļþ !!!]</translation>
        </message>
        <message>
            <source>Resize the sheet</source>
            <translation>[Ŕéšîžé ţĥé šĥééţ !!!!!]</translation>
        </message>
        <message>
            <source>Divide the sheet</source>
            <translation>[Ðîṽîðé ţĥé šĥééţ !!!!!]</translation>
        </message>
    </context>
    <context>
        <name>CSettingsPage</name>
        <message>
            <source>Shadow offset x</source>
            <translation>[Šĥåðöŵ öƒƒšéţ ẋ !!!!!]</translation>
        </message>
        <message>
            <source>Shadow offset y</source>
            <translation>[Šĥåðöŵ öƒƒšéţ ý !!!!!]</translation>
        </message>
    </context>
    <context>
        <name>CTrackDlg</name>
        <message>
            <source>Audio Files</source>
            <translation>[Åûðîö Ƒîļéš !!!]</translation>
        </message>
        <message>
            <source>All Files</source>
            <translation>[Åļļ Ƒîļéš !!!]</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>[Îɱåĝéš !!!]</translation>
        </message>
        <message>
            <source>Browse for the audio file</source>
            <translation>[Ɓŕöŵšé ƒöŕ ţĥé åûðîö ƒîļé !!!!!!!!]</translation>
        </message>
        <message>
            <source>Browse for the image</source>
            <translation>[Ɓŕöŵšé ƒöŕ ţĥé îɱåĝé !!!!!!]</translation>
        </message>
        <message>
            <source>Filename</source>
            <translation>[Ƒîļéñåɱé !!!]</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>[Îɱåĝé !!!]</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>[Ţîţļé !!!]</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>[Šĥöŵ !!!]</translation>
        </message>
        <message>
            <source>The %1 field cannot contain "|": it separates the parts of a track. Please remove it.</source>
            <translation>[Ţĥé %1 ƒîéļð çåññöţ çöñţåîñ "|": îţ šéþåŕåţéš ţĥé þåŕţš öƒ å ţŕåçķ. Þļéåšé ŕéɱöṽé îţ. !!!!!!!!!!!!!!!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>(mixed)</source>
            <translation>[(ɱîẋéð) !!!]</translation>
        </message>
        <message>
            <source>The file carries no chapters and no lyrics.</source>
            <translation>[Ţĥé ƒîļé çåŕŕîéš ñö çĥåþţéŕš åñð ñö ļýŕîçš. !!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Chapters: %1</source>
            <translation>[Çĥåþţéŕš: %1 !!!]</translation>
        </message>
        <message>
            <source>Lines of timed lyrics: %1</source>
            <translation>[Ļîñéš öƒ ţîɱéð ļýŕîçš: %1 !!!!!!!]</translation>
        </message>
        <message>
            <source>Lines of lyrics: %1</source>
            <translation>[Ļîñéš öƒ ļýŕîçš: %1 !!!!!]</translation>
        </message>
        <message>
            <source>Chapters and lyrics in the file:</source>
            <translation>[Çĥåþţéŕš åñð ļýŕîçš îñ ţĥé ƒîļé !!!!!!!!!!]:</translation>
        </message>
        <message>
            <source>Chapters and lyrics</source>
            <translation>[Çĥåþţéŕš åñð ļýŕîçš !!!!!!]</translation>
        </message>
        <message>
            <source>No audio file is named.</source>
            <translation>[Ñö åûðîö ƒîļé îš ñåɱéð. !!!!!!!]</translation>
        </message>
        <message>
            <source>Reading the file...</source>
            <translation>[Ŕéåðîñĝ ţĥé ƒîļé !!!!!]...</translation>
        </message>
        <message>
            <source>A file on the web is not read here.</source>
            <translation>[Å ƒîļé öñ ţĥé ŵéƀ îš ñöţ ŕéåð ĥéŕé. !!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>The file cannot be read: the reader is missing.</source>
            <translation>[Ţĥé ƒîļé çåññöţ ƀé ŕéåð: ţĥé ŕéåðéŕ îš ɱîššîñĝ. !!!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>The file is not there.</source>
            <translation>[Ţĥé ƒîļé îš ñöţ ţĥéŕé. !!!!!!!]</translation>
        </message>
        <message>
            <source>The file could not be read: %1</source>
            <translation>[Ţĥé ƒîļé çöûļð ñöţ ƀé ŕéåð: %1 !!!!!!!!!]</translation>
        </message>
    </context>
    <context>
        <name>ColorPreset</name>
        <message>
            <source>Custom</source>
            <translation>[Çûšţöɱ !!!]</translation>
        </message>
        <message>
            <source>Midnight</source>
            <translation>[Ṁîðñîĝĥţ !!!]</translation>
        </message>
        <message>
            <source>Graphite</source>
            <translation>[Ĝŕåþĥîţé !!!]</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>[Ļîĝĥţ !!!]</translation>
        </message>
        <message>
            <source>Crimson</source>
            <translation>[Çŕîɱšöñ !!!]</translation>
        </message>
        <message>
            <source>Glass</source>
            <translation>[Ĝļåšš !!!]</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Labels</source>
            <translation>[Ļåƀéļš !!!]</translation>
        </message>
        <message>
            <source>Interface Labels</source>
            <translation>[Îñţéŕƒåçé Ļåƀéļš !!!!!]</translation>
        </message>
        <message>
            <source>Volume:</source>
            <translation>[Ṽöļûɱé !!!]:</translation>
        </message>
        <message>
            <source>Play:</source>
            <translation>[Þļåý !!!]:</translation>
        </message>
        <message>
            <source>Pause:</source>
            <translation>[Þåûšé !!!]:</translation>
        </message>
        <message>
            <source>Previous:</source>
            <translation>[Þŕéṽîöûš !!!]:</translation>
        </message>
        <message>
            <source>Next:</source>
            <translation>[Ñéẋţ !!!]:</translation>
        </message>
        <message>
            <source>Repeat:</source>
            <translation>[Ŕéþéåţ !!!]:</translation>
        </message>
        <message>
            <source>Randomize:</source>
            <translation>[Ŕåñðöɱîžé !!!]:</translation>
        </message>
        <message>
            <source>Progress:</source>
            <translation>[Þŕöĝŕéšš !!!]:</translation>
        </message>
        <message>
            <source>Playback</source>
            <translation>[Þļåýƀåçķ !!!]</translation>
        </message>
        <message>
            <source>Default volume:</source>
            <translation>[Ðéƒåûļţ ṽöļûɱé !!!!]:</translation>
        </message>
        <message>
            <source>%</source>
            <translation>[% !!!]</translation>
        </message>
        <message>
            <source>Plumora</source>
            <translation>[Þļûɱöŕå !!!]</translation>
        </message>
        <message>
            <source>&amp;Set...</source>
            <translation>[&amp;Šéţ !!!]...</translation>
        </message>
        <message>
            <source>&amp;Edit...</source>
            <translation>[&amp;Éðîţ !!!]...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>[&amp;Ŕéɱöṽé !!!]</translation>
        </message>
        <message>
            <source>Re&amp;move All</source>
            <translation>[Ŕé&amp;ɱöṽé Åļļ !!!]</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>[Ṁöṽé &amp;Ûþ !!!]</translation>
        </message>
        <message>
            <source>Move &amp;Down</source>
            <translation>[Ṁöṽé &amp;Ðöŵñ !!!]</translation>
        </message>
        <message>
            <source>Add &amp;Files...</source>
            <translation>[Åðð &amp;Ƒîļéš !!!]...</translation>
        </message>
        <message>
            <source>Add F&amp;older...</source>
            <translation>[Åðð Ƒ&amp;öļðéŕ !!!]...</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>[Šéţţîñĝš !!!]</translation>
        </message>
        <message>
            <source>General</source>
            <translation>[Ĝéñéŕåļ !!!]</translation>
        </message>
        <message>
            <source>Font name:</source>
            <translation>[Ƒöñţ ñåɱé !!!]:</translation>
        </message>
        <message>
            <source>Font size:</source>
            <translation>[Ƒöñţ šîžé !!!]:</translation>
        </message>
        <message>
            <source>Preset:</source>
            <translation>[Þŕéšéţ !!!]:</translation>
        </message>
        <message>
            <source>Background:</source>
            <translation>[Ɓåçķĝŕöûñð !!!]:</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>[Ɓåçķĝŕöûñð !!!]</translation>
        </message>
        <message>
            <source>Border width:</source>
            <translation>[Ɓöŕðéŕ ŵîðţĥ !!!!]:</translation>
        </message>
        <message>
            <source>Cover size:</source>
            <translation>[Çöṽéŕ šîžé !!!]:</translation>
        </message>
        <message>
            <source>Cover radius:</source>
            <translation>[Çöṽéŕ ŕåðîûš !!!!]:</translation>
        </message>
        <message>
            <source>Padding:</source>
            <translation>[Þåððîñĝ !!!]:</translation>
        </message>
        <message>
            <source>Border radius:</source>
            <translation>[Ɓöŕðéŕ ŕåðîûš !!!!]:</translation>
        </message>
        <message>
            <source>Progress and Volume</source>
            <translation>[Þŕöĝŕéšš åñð Ṽöļûɱé !!!!!!]</translation>
        </message>
        <message>
            <source>Track:</source>
            <translation>[Ţŕåçķ !!!]:</translation>
        </message>
        <message>
            <source>Track</source>
            <translation>[Ţŕåçķ !!!]</translation>
        </message>
        <message>
            <source>Active:</source>
            <translation>[Åçţîṽé !!!]:</translation>
        </message>
        <message>
            <source>Active</source>
            <translation>[Åçţîṽé !!!]</translation>
        </message>
        <message>
            <source>Spacing:</source>
            <translation>[Šþåçîñĝ !!!]:</translation>
        </message>
        <message>
            <source>Accent:</source>
            <translation>[Åççéñţ !!!]:</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>[Åççéñţ !!!]</translation>
        </message>
        <message>
            <source>Song Info</source>
            <translation>[Šöñĝ Îñƒö !!!]</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>[Ţéẋţ !!!]:</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>[Ţéẋţ !!!]</translation>
        </message>
        <message>
            <source>Padding horizontal:</source>
            <translation>[Þåððîñĝ ĥöŕîžöñţåļ !!!!!!]:</translation>
        </message>
        <message>
            <source>Padding vertical:</source>
            <translation>[Þåððîñĝ ṽéŕţîçåļ !!!!!]:</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>[Çöñţŕöļš !!!]</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>[Çöļöŕ !!!]:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>[Çöļöŕ !!!]</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>[Šîžé !!!]:</translation>
        </message>
        <message>
            <source>Radius:</source>
            <translation>[Ŕåðîûš !!!]:</translation>
        </message>
        <message>
            <source>Box Shadow</source>
            <translation>[Ɓöẋ Šĥåðöŵ !!!]</translation>
        </message>
        <message>
            <source>Shadow:</source>
            <translation>[Šĥåðöŵ !!!]:</translation>
        </message>
        <message>
            <source>Offset:</source>
            <translation>[Öƒƒšéţ !!!]:</translation>
        </message>
        <message>
            <source>Alpha:</source>
            <translation>[Åļþĥå !!!]:</translation>
        </message>
        <message>
            <source>Blur:</source>
            <translation>[Ɓļûŕ !!!]:</translation>
        </message>
        <message>
            <source>Visible UI</source>
            <translation>[Ṽîšîƀļé ÛÎ !!!]</translation>
        </message>
        <message>
            <source>Play/Pause</source>
            <translation>[Þļåý/Þåûšé !!!]</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>[Þŕöĝŕéšš !!!]</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>[Çûŕŕéñţ !!!]</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>[Ðûŕåţîöñ !!!]</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>[Ṽöļûɱé !!!]</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>[Ţîţļé !!!]</translation>
        </message>
        <message>
            <source>Artist</source>
            <translation>[Åŕţîšţ !!!]</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>[Ŕéþéåţ !!!]</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>[Þŕéṽîöûš !!!]</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>[Ñéẋţ !!!]</translation>
        </message>
        <message>
            <source>Randomize</source>
            <translation>[Ŕåñðöɱîžé !!!]</translation>
        </message>
        <message>
            <source>Edge</source>
            <translation>[Éðĝé !!!]</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>[Þļåýļîšţ !!!]</translation>
        </message>
        <message>
            <source>Filename:</source>
            <translation>[Ƒîļéñåɱé !!!]:</translation>
        </message>
        <message>
            <source>Browse...</source>
            <translation>[Ɓŕöŵšé !!!]...</translation>
        </message>
        <message>
            <source>Image:</source>
            <translation>[Îɱåĝé !!!]:</translation>
        </message>
        <message>
            <source>Title:</source>
            <translation>[Ţîţļé !!!]:</translation>
        </message>
        <message>
            <source>Show:</source>
            <translation>[Šĥöŵ !!!]:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>[ÖĶ !!!]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>[Çåñçéļ !!!]</translation>
        </message>
        <message>
            <source>Waveform progress: the bar drawn as the track's sound</source>
            <translation>[Ŵåṽéƒöŕɱ þŕöĝŕéšš: ţĥé ƀåŕ ðŕåŵñ åš ţĥé ţŕåçķ'š šöûñð !!!!!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Even loudness: every track as loud as the quietest</source>
            <translation>[Éṽéñ ļöûðñéšš: éṽéŕý ţŕåçķ åš ļöûð åš ţĥé ǫûîéţéšţ !!!!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Chapters: marks and a list</source>
            <translation>[Çĥåþţéŕš: ɱåŕķš åñð å ļîšţ !!!!!!!!]</translation>
        </message>
        <message>
            <source>Lyrics: a panel that follows</source>
            <translation>[Ļýŕîçš: å þåñéļ ţĥåţ ƒöļļöŵš !!!!!!!!!]</translation>
        </message>
        <message>
            <source>Chapter and Lyrics Labels</source>
            <translation>[Çĥåþţéŕ åñð Ļýŕîçš Ļåƀéļš !!!!!!!!]</translation>
        </message>
        <message>
            <source>Chapters:</source>
            <translation>[Çĥåþţéŕš !!!]:</translation>
        </message>
        <message>
            <source>Lyrics:</source>
            <translation>[Ļýŕîçš !!!]:</translation>
        </message>
        <message>
            <source>Listener</source>
            <translation>[Ļîšţéñéŕ !!!]</translation>
        </message>
        <message>
            <source>Controls Shown</source>
            <translation>[Çöñţŕöļš Šĥöŵñ !!!!]</translation>
        </message>
        <message>
            <source>&amp;Speed control: 0.75 to 2 times</source>
            <translation>[&amp;Šþééð çöñţŕöļ: 0.75 ţö 2 ţîɱéš !!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Sk&amp;ip buttons</source>
            <translation>[Šķ&amp;îþ ƀûţţöñš !!!!]</translation>
        </message>
        <message>
            <source>&amp;Back:</source>
            <translation>[&amp;Ɓåçķ !!!]:</translation>
        </message>
        <message>
            <source>s</source>
            <translation>[š !!!]</translation>
        </message>
        <message>
            <source>&amp;Forward:</source>
            <translation>[&amp;Ƒöŕŵåŕð !!!]:</translation>
        </message>
        <message>
            <source>&amp;Download links in the list</source>
            <translation>[&amp;Ðöŵñļöåð ļîñķš îñ ţĥé ļîšţ !!!!!!!!!]</translation>
        </message>
        <message>
            <source>Track &amp;lengths and their total in the list</source>
            <translation>[Ţŕåçķ &amp;ļéñĝţĥš åñð ţĥéîŕ ţöţåļ îñ ţĥé ļîšţ !!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Remembered for Each Listener</source>
            <translation>[Ŕéɱéɱƀéŕéð ƒöŕ Éåçĥ Ļîšţéñéŕ !!!!!!!!!]</translation>
        </message>
        <message>
            <source>&amp;Volume, mute and speed</source>
            <translation>[&amp;Ṽöļûɱé, ɱûţé åñð šþééð !!!!!!!]</translation>
        </message>
        <message>
            <source>&amp;Position in long tracks</source>
            <translation>[&amp;Þöšîţîöñ îñ ļöñĝ ţŕåçķš !!!!!!!!]</translation>
        </message>
        <message>
            <source>&amp;Continue playing on the site's next page</source>
            <translation>[&amp;Çöñţîñûé þļåýîñĝ öñ ţĥé šîţé'š ñéẋţ þåĝé !!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>[Ķéýƀöåŕð !!!]</translation>
        </message>
        <message>
            <source>&amp;Keys on the focused player: Space, K, J, L, arrows, M, 0 to 9</source>
            <translation>[&amp;Ķéýš öñ ţĥé ƒöçûšéð þļåýéŕ: Šþåçé, Ķ, Ĵ, Ļ, åŕŕöŵš, Ṁ, 0 ţö 9 !!!!!!!!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Labels of These Controls</source>
            <translation>[Ļåƀéļš öƒ Ţĥéšé Çöñţŕöļš !!!!!!!!]</translation>
        </message>
        <message>
            <source>Sp&amp;eed:</source>
            <translation>[Šþ&amp;ééð !!!]:</translation>
        </message>
        <message>
            <source>Skip b&amp;ack:</source>
            <translation>[Šķîþ ƀ&amp;åçķ !!!]:</translation>
        </message>
        <message>
            <source>Skip forwa&amp;rd:</source>
            <translation>[Šķîþ ƒöŕŵå&amp;ŕð !!!!]:</translation>
        </message>
        <message>
            <source>Res&amp;ume:</source>
            <translation>[Ŕéš&amp;ûɱé !!!]:</translation>
        </message>
        <message>
            <source>&amp;Mute:</source>
            <translation>[&amp;Ṁûţé !!!]:</translation>
        </message>
        <message>
            <source>Do&amp;wnload:</source>
            <translation>[Ðö&amp;ŵñļöåð !!!]:</translation>
        </message>
        <message>
            <source>&amp;Tracks:</source>
            <translation>[&amp;Ţŕåçķš !!!]:</translation>
        </message>
    </context>
    <context>
        <name>EditSettings</name>
        <message>
            <source>Plumora</source>
            <translation>[Þļûɱöŕå !!!]</translation>
        </message>
    </context>
    <context>
        <name>NamedColor</name>
        <message>
            <source>Black</source>
            <translation>[Ɓļåçķ !!!]</translation>
        </message>
        <message>
            <source>Midnight Blue</source>
            <translation>[Ṁîðñîĝĥţ Ɓļûé !!!!]</translation>
        </message>
        <message>
            <source>Indigo</source>
            <translation>[Îñðîĝö !!!]</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>[Þûŕþļé !!!]</translation>
        </message>
        <message>
            <source>Maroon</source>
            <translation>[Ṁåŕööñ !!!]</translation>
        </message>
        <message>
            <source>Brown</source>
            <translation>[Ɓŕöŵñ !!!]</translation>
        </message>
        <message>
            <source>Rosy Brown</source>
            <translation>[Ŕöšý Ɓŕöŵñ !!!]</translation>
        </message>
        <message>
            <source>Dark Khaki</source>
            <translation>[Ðåŕķ Ķĥåķî !!!]</translation>
        </message>
        <message>
            <source>Sea Green</source>
            <translation>[Šéå Ĝŕééñ !!!]</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>[Ðåŕķ Ĝŕééñ !!!]</translation>
        </message>
        <message>
            <source>Slate Gray</source>
            <translation>[Šļåţé Ĝŕåý !!!]</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>[Ðåŕķ Çýåñ !!!]</translation>
        </message>
        <message>
            <source>Deep Pink</source>
            <translation>[Ðééþ Þîñķ !!!]</translation>
        </message>
        <message>
            <source>Medium Violet Red</source>
            <translation>[Ṁéðîûɱ Ṽîöļéţ Ŕéð !!!!!]</translation>
        </message>
        <message>
            <source>Dark Slate Gray</source>
            <translation>[Ðåŕķ Šļåţé Ĝŕåý !!!!!]</translation>
        </message>
        <message>
            <source>Navy</source>
            <translation>[Ñåṽý !!!]</translation>
        </message>
        <message>
            <source>Dark Slate Blue</source>
            <translation>[Ðåŕķ Šļåţé Ɓļûé !!!!!]</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>[Ðåŕķ Ṁåĝéñţå !!!!]</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>[Ðåŕķ Ŕéð !!!]</translation>
        </message>
        <message>
            <source>Firebrick</source>
            <translation>[Ƒîŕéƀŕîçķ !!!]</translation>
        </message>
        <message>
            <source>Burly Wood</source>
            <translation>[Ɓûŕļý Ŵööð !!!]</translation>
        </message>
        <message>
            <source>Khaki</source>
            <translation>[Ķĥåķî !!!]</translation>
        </message>
        <message>
            <source>Medium Sea Green</source>
            <translation>[Ṁéðîûɱ Šéå Ĝŕééñ !!!!!]</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>[Ţéåļ !!!]</translation>
        </message>
        <message>
            <source>Light Slate Gray</source>
            <translation>[Ļîĝĥţ Šļåţé Ĝŕåý !!!!!]</translation>
        </message>
        <message>
            <source>Light Sea Green</source>
            <translation>[Ļîĝĥţ Šéå Ĝŕééñ !!!!!]</translation>
        </message>
        <message>
            <source>Hot Pink</source>
            <translation>[Ĥöţ Þîñķ !!!]</translation>
        </message>
        <message>
            <source>Pale Violet Red</source>
            <translation>[Þåļé Ṽîöļéţ Ŕéð !!!!!]</translation>
        </message>
        <message>
            <source>Dim Gray</source>
            <translation>[Ðîɱ Ĝŕåý !!!]</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>[Ðåŕķ Ɓļûé !!!]</translation>
        </message>
        <message>
            <source>Slate Blue</source>
            <translation>[Šļåţé Ɓļûé !!!]</translation>
        </message>
        <message>
            <source>Blue Violet</source>
            <translation>[Ɓļûé Ṽîöļéţ !!!]</translation>
        </message>
        <message>
            <source>Saddle Brown</source>
            <translation>[Šåððļé Ɓŕöŵñ !!!!]</translation>
        </message>
        <message>
            <source>Indian Red</source>
            <translation>[Îñðîåñ Ŕéð !!!]</translation>
        </message>
        <message>
            <source>Wheat</source>
            <translation>[Ŵĥéåţ !!!]</translation>
        </message>
        <message>
            <source>Pale Goldenrod</source>
            <translation>[Þåļé Ĝöļðéñŕöð !!!!]</translation>
        </message>
        <message>
            <source>Lime Green</source>
            <translation>[Ļîɱé Ĝŕééñ !!!]</translation>
        </message>
        <message>
            <source>Dark Olive Green</source>
            <translation>[Ðåŕķ Öļîṽé Ĝŕééñ !!!!!]</translation>
        </message>
        <message>
            <source>Cadet Blue</source>
            <translation>[Çåðéţ Ɓļûé !!!]</translation>
        </message>
        <message>
            <source>Dark Turquoise</source>
            <translation>[Ðåŕķ Ţûŕǫûöîšé !!!!]</translation>
        </message>
        <message>
            <source>Fuchsia</source>
            <translation>[Ƒûçĥšîå !!!]</translation>
        </message>
        <message>
            <source>Light Coral</source>
            <translation>[Ļîĝĥţ Çöŕåļ !!!]</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>[Ĝŕåý !!!]</translation>
        </message>
        <message>
            <source>Medium Blue</source>
            <translation>[Ṁéðîûɱ Ɓļûé !!!]</translation>
        </message>
        <message>
            <source>Medium Slate Blue</source>
            <translation>[Ṁéðîûɱ Šļåţé Ɓļûé !!!!!]</translation>
        </message>
        <message>
            <source>Dark Violet</source>
            <translation>[Ðåŕķ Ṽîöļéţ !!!]</translation>
        </message>
        <message>
            <source>Sienna</source>
            <translation>[Šîéññå !!!]</translation>
        </message>
        <message>
            <source>Crimson</source>
            <translation>[Çŕîɱšöñ !!!]</translation>
        </message>
        <message>
            <source>Navajo White</source>
            <translation>[Ñåṽåĵö Ŵĥîţé !!!!]</translation>
        </message>
        <message>
            <source>Light Yellow</source>
            <translation>[Ļîĝĥţ Ýéļļöŵ !!!!]</translation>
        </message>
        <message>
            <source>Light Green</source>
            <translation>[Ļîĝĥţ Ĝŕééñ !!!]</translation>
        </message>
        <message>
            <source>Olive</source>
            <translation>[Öļîṽé !!!]</translation>
        </message>
        <message>
            <source>Steel Blue</source>
            <translation>[Šţééļ Ɓļûé !!!]</translation>
        </message>
        <message>
            <source>Medium Aquamarine</source>
            <translation>[Ṁéðîûɱ Åǫûåɱåŕîñé !!!!!]</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>[Ṁåĝéñţå !!!]</translation>
        </message>
        <message>
            <source>Dark Salmon</source>
            <translation>[Ðåŕķ Šåļɱöñ !!!]</translation>
        </message>
        <message>
            <source>Dark Gray</source>
            <translation>[Ðåŕķ Ĝŕåý !!!]</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>[Ɓļûé !!!]</translation>
        </message>
        <message>
            <source>Medium Purple</source>
            <translation>[Ṁéðîûɱ Þûŕþļé !!!!]</translation>
        </message>
        <message>
            <source>Dark Orchid</source>
            <translation>[Ðåŕķ Öŕçĥîð !!!]</translation>
        </message>
        <message>
            <source>Chocolate</source>
            <translation>[Çĥöçöļåţé !!!]</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>[Ŕéð !!!]</translation>
        </message>
        <message>
            <source>Peach Puff</source>
            <translation>[Þéåçĥ Þûƒƒ !!!]</translation>
        </message>
        <message>
            <source>Light Goldenrod Yellow</source>
            <translation>[Ļîĝĥţ Ĝöļðéñŕöð Ýéļļöŵ !!!!!!!]</translation>
        </message>
        <message>
            <source>Pale Green</source>
            <translation>[Þåļé Ĝŕééñ !!!]</translation>
        </message>
        <message>
            <source>Olive Drab</source>
            <translation>[Öļîṽé Ðŕåƀ !!!]</translation>
        </message>
        <message>
            <source>Cornflower Blue</source>
            <translation>[Çöŕñƒļöŵéŕ Ɓļûé !!!!!]</translation>
        </message>
        <message>
            <source>Medium Turquoise</source>
            <translation>[Ṁéðîûɱ Ţûŕǫûöîšé !!!!!]</translation>
        </message>
        <message>
            <source>Light Pink</source>
            <translation>[Ļîĝĥţ Þîñķ !!!]</translation>
        </message>
        <message>
            <source>Tan</source>
            <translation>[Ţåñ !!!]</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>[Šîļṽéŕ !!!]</translation>
        </message>
        <message>
            <source>Royal Blue</source>
            <translation>[Ŕöýåļ Ɓļûé !!!]</translation>
        </message>
        <message>
            <source>Thistle</source>
            <translation>[Ţĥîšţļé !!!]</translation>
        </message>
        <message>
            <source>Medium Orchid</source>
            <translation>[Ṁéðîûɱ Öŕçĥîð !!!!]</translation>
        </message>
        <message>
            <source>Peru</source>
            <translation>[Þéŕû !!!]</translation>
        </message>
        <message>
            <source>Orange Red</source>
            <translation>[Öŕåñĝé Ŕéð !!!]</translation>
        </message>
        <message>
            <source>Moccasin</source>
            <translation>[Ṁöççåšîñ !!!]</translation>
        </message>
        <message>
            <source>Lemon Chiffon</source>
            <translation>[Ļéɱöñ Çĥîƒƒöñ !!!!]</translation>
        </message>
        <message>
            <source>Spring Green</source>
            <translation>[Šþŕîñĝ Ĝŕééñ !!!!]</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>[Ĝŕééñ !!!]</translation>
        </message>
        <message>
            <source>Light Steel Blue</source>
            <translation>[Ļîĝĥţ Šţééļ Ɓļûé !!!!!]</translation>
        </message>
        <message>
            <source>Turquoise</source>
            <translation>[Ţûŕǫûöîšé !!!]</translation>
        </message>
        <message>
            <source>Misty Rose</source>
            <translation>[Ṁîšţý Ŕöšé !!!]</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>[Öŕåñĝé !!!]</translation>
        </message>
        <message>
            <source>Light Gray</source>
            <translation>[Ļîĝĥţ Ĝŕåý !!!]</translation>
        </message>
        <message>
            <source>Dodger Blue</source>
            <translation>[Ðöðĝéŕ Ɓļûé !!!]</translation>
        </message>
        <message>
            <source>Lavender</source>
            <translation>[Ļåṽéñðéŕ !!!]</translation>
        </message>
        <message>
            <source>Orchid</source>
            <translation>[Öŕçĥîð !!!]</translation>
        </message>
        <message>
            <source>Dark Goldenrod</source>
            <translation>[Ðåŕķ Ĝöļðéñŕöð !!!!]</translation>
        </message>
        <message>
            <source>Tomato</source>
            <translation>[Ţöɱåţö !!!]</translation>
        </message>
        <message>
            <source>Bisque</source>
            <translation>[Ɓîšǫûé !!!]</translation>
        </message>
        <message>
            <source>Old Lace</source>
            <translation>[Öļð Ļåçé !!!]</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>[Ļîɱé !!!]</translation>
        </message>
        <message>
            <source>Forest Green</source>
            <translation>[Ƒöŕéšţ Ĝŕééñ !!!!]</translation>
        </message>
        <message>
            <source>Light Blue</source>
            <translation>[Ļîĝĥţ Ɓļûé !!!]</translation>
        </message>
        <message>
            <source>Aquamarine</source>
            <translation>[Åǫûåɱåŕîñé !!!]</translation>
        </message>
        <message>
            <source>Papaya Whip</source>
            <translation>[Þåþåýå Ŵĥîþ !!!]</translation>
        </message>
        <message>
            <source>Gold</source>
            <translation>[Ĝöļð !!!]</translation>
        </message>
        <message>
            <source>Gainsboro</source>
            <translation>[Ĝåîñšƀöŕö !!!]</translation>
        </message>
        <message>
            <source>Deep Sky Blue</source>
            <translation>[Ðééþ Šķý Ɓļûé !!!!]</translation>
        </message>
        <message>
            <source>Alice Blue</source>
            <translation>[Åļîçé Ɓļûé !!!]</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>[Ṽîöļéţ !!!]</translation>
        </message>
        <message>
            <source>Goldenrod</source>
            <translation>[Ĝöļðéñŕöð !!!]</translation>
        </message>
        <message>
            <source>Coral</source>
            <translation>[Çöŕåļ !!!]</translation>
        </message>
        <message>
            <source>Blanched Almond</source>
            <translation>[Ɓļåñçĥéð Åļɱöñð !!!!!]</translation>
        </message>
        <message>
            <source>Linen</source>
            <translation>[Ļîñéñ !!!]</translation>
        </message>
        <message>
            <source>Lawn Green</source>
            <translation>[Ļåŵñ Ĝŕééñ !!!]</translation>
        </message>
        <message>
            <source>Dark Sea Green</source>
            <translation>[Ðåŕķ Šéå Ĝŕééñ !!!!]</translation>
        </message>
        <message>
            <source>Powder Blue</source>
            <translation>[Þöŵðéŕ Ɓļûé !!!]</translation>
        </message>
        <message>
            <source>Pale Turquoise</source>
            <translation>[Þåļé Ţûŕǫûöîšé !!!!]</translation>
        </message>
        <message>
            <source>Lavender Blush</source>
            <translation>[Ļåṽéñðéŕ Ɓļûšĥ !!!!]</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>[Ýéļļöŵ !!!]</translation>
        </message>
        <message>
            <source>White Smoke</source>
            <translation>[Ŵĥîţé Šɱöķé !!!]</translation>
        </message>
        <message>
            <source>Light Sky Blue</source>
            <translation>[Ļîĝĥţ Šķý Ɓļûé !!!!]</translation>
        </message>
        <message>
            <source>Honeydew</source>
            <translation>[Ĥöñéýðéŵ !!!]</translation>
        </message>
        <message>
            <source>Plum</source>
            <translation>[Þļûɱ !!!]</translation>
        </message>
        <message>
            <source>Dark Orange</source>
            <translation>[Ðåŕķ Öŕåñĝé !!!]</translation>
        </message>
        <message>
            <source>Salmon</source>
            <translation>[Šåļɱöñ !!!]</translation>
        </message>
        <message>
            <source>Cornsilk</source>
            <translation>[Çöŕñšîļķ !!!]</translation>
        </message>
        <message>
            <source>Snow</source>
            <translation>[Šñöŵ !!!]</translation>
        </message>
        <message>
            <source>Chartreuse</source>
            <translation>[Çĥåŕţŕéûšé !!!]</translation>
        </message>
        <message>
            <source>Yellow Green</source>
            <translation>[Ýéļļöŵ Ĝŕééñ !!!!]</translation>
        </message>
        <message>
            <source>Light Cyan</source>
            <translation>[Ļîĝĥţ Çýåñ !!!]</translation>
        </message>
        <message>
            <source>Aqua</source>
            <translation>[Åǫûå !!!]</translation>
        </message>
        <message>
            <source>Floral White</source>
            <translation>[Ƒļöŕåļ Ŵĥîţé !!!!]</translation>
        </message>
        <message>
            <source>Antique White</source>
            <translation>[Åñţîǫûé Ŵĥîţé !!!!]</translation>
        </message>
        <message>
            <source>White</source>
            <translation>[Ŵĥîţé !!!]</translation>
        </message>
        <message>
            <source>Sky Blue</source>
            <translation>[Šķý Ɓļûé !!!]</translation>
        </message>
        <message>
            <source>Mint Cream</source>
            <translation>[Ṁîñţ Çŕéåɱ !!!]</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>[Þîñķ !!!]</translation>
        </message>
        <message>
            <source>Sandy Brown</source>
            <translation>[Šåñðý Ɓŕöŵñ !!!]</translation>
        </message>
        <message>
            <source>Light Salmon</source>
            <translation>[Ļîĝĥţ Šåļɱöñ !!!!]</translation>
        </message>
        <message>
            <source>Beige</source>
            <translation>[Ɓéîĝé !!!]</translation>
        </message>
        <message>
            <source>Ghost White</source>
            <translation>[Ĝĥöšţ Ŵĥîţé !!!]</translation>
        </message>
        <message>
            <source>Green Yellow</source>
            <translation>[Ĝŕééñ Ýéļļöŵ !!!!]</translation>
        </message>
        <message>
            <source>Medium Spring Green</source>
            <translation>[Ṁéðîûɱ Šþŕîñĝ Ĝŕééñ !!!!!!]</translation>
        </message>
        <message>
            <source>Azure</source>
            <translation>[Åžûŕé !!!]</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>[Çýåñ !!!]</translation>
        </message>
        <message>
            <source>Ivory</source>
            <translation>[Îṽöŕý !!!]</translation>
        </message>
        <message>
            <source>Sea Shell</source>
            <translation>[Šéå Šĥéļļ !!!]</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Published page</source>
            <translation>[Þûƀļîšĥéð þåĝé !!!!]</translation>
        </message>
    </context>
    <context>
        <name>TrackDetails</name>
        <message>
            <source>The file is missing</source>
            <translation>[Ţĥé ƒîļé îš ɱîššîñĝ !!!!!!]</translation>
        </message>
    </context>
    <context>
        <name>TrackFileDialogs</name>
        <message>
            <source>Add Folder</source>
            <translation>[Åðð Ƒöļðéŕ !!!]</translation>
        </message>
    </context>
    <context>
        <name>TrackListEditor</name>
        <message>
            <source>Sort</source>
            <translation>[Šöŕţ !!!]</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>[Ŕéɱöṽé !!!]</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>[Ṁöṽé !!!]</translation>
        </message>
        <message>
            <source>Add Tracks</source>
            <translation>[Åðð Ţŕåçķš !!!]</translation>
        </message>
        <message>
            <source>The tracks cannot be read: the reader is missing (%1).</source>
            <translation>[Ţĥé ţŕåçķš çåññöţ ƀé ŕéåð: ţĥé ŕéåðéŕ îš ɱîššîñĝ (%1). !!!!!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Adding tracks...</source>
            <translation>[Åððîñĝ ţŕåçķš !!!!]...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>[Çåñçéļ !!!]</translation>
        </message>
        <message>
            <source>Plumora</source>
            <translation>[Þļûɱöŕå !!!]</translation>
        </message>
        <message>
            <source>This file was not added:</source>
            <translation>[Ţĥîš ƒîļé ŵåš ñöţ åððéð !!!!!!!]:</translation>
        </message>
        <message>
            <source>These %1 files were not added:</source>
            <translation>[Ţĥéšé %1 ƒîļéš ŵéŕé ñöţ åððéð !!!!!!!!!]:</translation>
        </message>
        <message>
            <source>and %1 more.</source>
            <translation>[åñð %1 ɱöŕé. !!!]</translation>
        </message>
        <message>
            <source>One track was added without its cover: %1.</source>
            <translation>[Öñé ţŕåçķ ŵåš åððéð ŵîţĥöûţ îţš çöṽéŕ: %1. !!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>%1 tracks were added without their covers: %2.</source>
            <translation>[%1 ţŕåçķš ŵéŕé åððéð ŵîţĥöûţ ţĥéîŕ çöṽéŕš: %2. !!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>[Éðîţ !!!]</translation>
        </message>
        <message>
            <source>This track is in the list already.</source>
            <translation>[Ţĥîš ţŕåçķ îš îñ ţĥé ļîšţ åļŕéåðý. !!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>%1 of these %2 tracks are in the list already.</source>
            <translation>[%1 öƒ ţĥéšé %2 ţŕåçķš åŕé îñ ţĥé ļîšţ åļŕéåðý. !!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Add &amp;All</source>
            <translation>[Åðð &amp;Åļļ !!!]</translation>
        </message>
        <message>
            <source>Add Only &amp;New</source>
            <translation>[Åðð Öñļý &amp;Ñéŵ !!!!]</translation>
        </message>
        <message>
            <source>Remove Missing</source>
            <translation>[Ŕéɱöṽé Ṁîššîñĝ !!!!]</translation>
        </message>
    </context>
    <context>
        <name>TrackListFilter</name>
        <message>
            <source>1 track</source>
            <translation>[1 ţŕåçķ !!!]</translation>
        </message>
        <message>
            <source>%1 tracks</source>
            <translation>[%1 ţŕåçķš !!!]</translation>
        </message>
        <message>
            <source>Filter by title, artist or file</source>
            <translation>[Ƒîļţéŕ ƀý ţîţļé, åŕţîšţ öŕ ƒîļé !!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>[Ƒîļţéŕ !!!]</translation>
        </message>
        <message>
            <source>Playlist status</source>
            <translation>[Þļåýļîšţ šţåţûš !!!!!]</translation>
        </message>
        <message>
            <source>%1 of %2 match</source>
            <translation>[%1 öƒ %2 ɱåţçĥ !!!]</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>[%1 šéļéçţéð !!!]</translation>
        </message>
    </context>
    <context>
        <name>TrackListHistory</name>
        <message>
            <source>&amp;Undo</source>
            <translation>[&amp;Ûñðö !!!]</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>[&amp;Ŕéðö !!!]</translation>
        </message>
    </context>
    <context>
        <name>TrackRow</name>
        <message>
            <source>The file is missing</source>
            <translation>[Ţĥé ƒîļé îš ɱîššîñĝ !!!!!!]</translation>
        </message>
        <message>
            <source>chapters</source>
            <translation>[çĥåþţéŕš !!!]</translation>
        </message>
        <message>
            <source>timed lyrics</source>
            <translation>[ţîɱéð ļýŕîçš !!!!]</translation>
        </message>
        <message>
            <source>lyrics</source>
            <translation>[ļýŕîçš !!!]</translation>
        </message>
        <message>
            <source>Silent</source>
            <translation>[Šîļéñţ !!!]</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>[Ŵåîţîñĝ !!!]</translation>
        </message>
        <message>
            <source>Reading...</source>
            <translation>[Ŕéåðîñĝ !!!]...</translation>
        </message>
        <message>
            <source>Not read</source>
            <translation>[Ñöţ ŕéåð !!!]</translation>
        </message>
        <message>
            <source>%1, true peak %2 dBTP</source>
            <translation>[%1, ţŕûé þéåķ %2 ðƁŢÞ !!!!!]</translation>
        </message>
        <message>
            <source>The sound could not be read: %1</source>
            <translation>[Ţĥé šöûñð çöûļð ñöţ ƀé ŕéåð: %1 !!!!!!!!!]</translation>
        </message>
    </context>
    <context>
        <name>UpDownControl</name>
        <message>
            <source>Up</source>
            <translation>[Ûþ !!!]</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>[Ðöŵñ !!!]</translation>
        </message>
    </context>
    <context>
        <name>ui::PreviewPane</name>
        <message>
            <source>Preview</source>
            <translation>[Þŕéṽîéŵ !!!]</translation>
        </message>
        <message>
            <source>The player as the page will show it, with the values set now</source>
            <translation>[Ţĥé þļåýéŕ åš ţĥé þåĝé ŵîļļ šĥöŵ îţ, ŵîţĥ ţĥé ṽåļûéš šéţ ñöŵ !!!!!!!!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>[Ƒîţ !!!]</translation>
        </message>
        <message>
            <source>Scale the preview to fit the pane</source>
            <translation>[Šçåļé ţĥé þŕéṽîéŵ ţö ƒîţ ţĥé þåñé !!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Fit the preview</source>
            <translation>[Ƒîţ ţĥé þŕéṽîéŵ !!!!!]</translation>
        </message>
        <message>
            <source>1:1</source>
            <translation>[1:1 !!!]</translation>
        </message>
        <message>
            <source>Show the preview at its actual size</source>
            <translation>[Šĥöŵ ţĥé þŕéṽîéŵ åţ îţš åçţûåļ šîžé !!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Preview at actual size</source>
            <translation>[Þŕéṽîéŵ åţ åçţûåļ šîžé !!!!!!!]</translation>
        </message>
        <message>
            <source>%1 × %2 px</source>
            <translation>[%1 × %2 þẋ !!!]</translation>
        </message>
        <message>
            <source> (%1 %)</source>
            <translation> [(%1 %) !!!]</translation>
        </message>
        <message>
            <source>Canvas</source>
            <translation>[Çåñṽåš !!!]</translation>
        </message>
        <message>
            <source>Show the widget as the design canvas draws it</source>
            <translation>[Šĥöŵ ţĥé ŵîðĝéţ åš ţĥé ðéšîĝñ çåñṽåš ðŕåŵš îţ !!!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Show the canvas drawing</source>
            <translation>[Šĥöŵ ţĥé çåñṽåš ðŕåŵîñĝ !!!!!!!]</translation>
        </message>
        <message>
            <source>As published</source>
            <translation>[Åš þûƀļîšĥéð !!!!]</translation>
        </message>
        <message>
            <source>Show the published page itself, which plays</source>
            <translation>[Šĥöŵ ţĥé þûƀļîšĥéð þåĝé îţšéļƒ, ŵĥîçĥ þļåýš !!!!!!!!!!!!!!]</translation>
        </message>
        <message>
            <source>Show the published page</source>
            <translation>[Šĥöŵ ţĥé þûƀļîšĥéð þåĝé !!!!!!!]</translation>
        </message>
        <message>
            <source>The published page cannot be shown: %1</source>
            <translation>[Ţĥé þûƀļîšĥéð þåĝé çåññöţ ƀé šĥöŵñ: %1 !!!!!!!!!!!!]</translation>
        </message>
    </context>
</TS>
