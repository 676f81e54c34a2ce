<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="qps_ploc">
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
    </context>
    <context>
        <name>QFileDialog</name>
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
    </context>
</TS>
