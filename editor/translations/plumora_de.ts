<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CColorGridPopup</name>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
</context>
<context>
    <name>CColorPicker</name>
    <message>
        <source>More Colors...</source>
        <translation>Weitere Farben...</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>CHelpPage</name>
    <message>
        <source>The manual cannot be found. It was looked for at %1.</source>
        <translation>Das Handbuch wurde nicht gefunden. Gesucht wurde unter %1.</translation>
    </message>
    <message>
        <source>No program on this system opens the manual %1.</source>
        <translation>Kein Programm auf diesem System öffnet das Handbuch %1.</translation>
    </message>
</context>
<context>
    <name>CLabelsPage</name>
    <message>
        <source>Fill in labels for:</source>
        <translation>Beschriftungen ausfüllen für:</translation>
    </message>
    <message>
        <source>Visitors&apos; language</source>
        <translation>Sprache der Besucher</translation>
    </message>
    <message>
        <source>&amp;Fill In</source>
        <translation>A&amp;usfüllen</translation>
    </message>
    <message>
        <source>Sets every visitor label to its text in the language chosen</source>
        <translation>Setzt jede Beschriftung für Besucher auf ihren Text in der gewählten Sprache</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Fill In Labels</source>
        <translation>Beschriftungen ausfüllen</translation>
    </message>
</context>
<context>
    <name>CListenerPage</name>
    <message>
        <source>Seconds skipped back</source>
        <translation>Sekunden zurück</translation>
    </message>
    <message>
        <source>Seconds skipped forward</source>
        <translation>Sekunden vor</translation>
    </message>
</context>
<context>
    <name>CPlumoraDlg</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation>&amp;Sortieren nach</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>&amp;Artist</source>
        <translation>&amp;Interpret</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Länge</translation>
    </message>
    <message>
        <source>&amp;File Name</source>
        <translation>&amp;Dateiname</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Übergeordneten &amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Copy Path</source>
        <translation>Pfad &amp;kopieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Audio Files and Playlists</source>
        <translation>Audiodateien und Wiedergabelisten</translation>
    </message>
    <message>
        <source>E&amp;xport Playlist...</source>
        <translation>Wiedergabeliste e&amp;xportieren...</translation>
    </message>
    <message>
        <source>M3U8 Playlists</source>
        <translation>M3U8-Wiedergabelisten</translation>
    </message>
    <message>
        <source>M3U Playlists</source>
        <translation>M3U-Wiedergabelisten</translation>
    </message>
    <message>
        <source>The playlist was not saved: %1</source>
        <translation>Die Wiedergabeliste wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Edit Selected &amp;Tracks...</source>
        <translation>Ausgewählte &amp;Titel bearbeiten...</translation>
    </message>
    <message>
        <source>Remove M&amp;issing</source>
        <translation>&amp;Fehlende entfernen</translation>
    </message>
    <message>
        <source>Edit Tracks</source>
        <translation>Titel bearbeiten</translation>
    </message>
    <message>
        <source>The playlist holds %1 tracks; a page takes at most %2. Please remove some.</source>
        <translation>Die Wiedergabeliste enthält %1 Titel; eine Seite nimmt höchstens %2 auf. Entfernen Sie bitte einige.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>L&amp;oudness</source>
        <translation>La&amp;utheit</translation>
    </message>
</context>
<context>
    <name>CPropertySheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Resize the sheet</source>
        <translation>Größe des Fensters ändern</translation>
    </message>
    <message>
        <source>Divide the sheet</source>
        <translation>Fenster aufteilen</translation>
    </message>
</context>
<context>
    <name>CSettingsPage</name>
    <message>
        <source>Shadow offset x</source>
        <translation>Schattenversatz x</translation>
    </message>
    <message>
        <source>Shadow offset y</source>
        <translation>Schattenversatz y</translation>
    </message>
</context>
<context>
    <name>CTrackDlg</name>
    <message>
        <source>Audio Files</source>
        <translation>Audiodateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Browse for the audio file</source>
        <translation>Audiodatei suchen</translation>
    </message>
    <message>
        <source>Browse for the image</source>
        <translation>Bild suchen</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Sendung</translation>
    </message>
    <message>
        <source>The %1 field cannot contain &quot;|&quot;: it separates the parts of a track. Please remove it.</source>
        <translation>Das Feld „%1“ darf kein „|“ enthalten: Es trennt die Teile eines Titels. Entfernen Sie es bitte.</translation>
    </message>
    <message>
        <source>(mixed)</source>
        <translation>(gemischt)</translation>
    </message>
    <message>
        <source>The file carries no chapters and no lyrics.</source>
        <translation>Die Datei enthält keine Kapitel und keinen Liedtext.</translation>
    </message>
    <message>
        <source>Chapters: %1</source>
        <translation>Kapitel: %1</translation>
    </message>
    <message>
        <source>Lines of timed lyrics: %1</source>
        <translation>Zeilen des synchronisierten Liedtexts: %1</translation>
    </message>
    <message>
        <source>Lines of lyrics: %1</source>
        <translation>Zeilen des Liedtexts: %1</translation>
    </message>
    <message>
        <source>Chapters and lyrics in the file:</source>
        <translation>Kapitel und Liedtext in der Datei:</translation>
    </message>
    <message>
        <source>Chapters and lyrics</source>
        <translation>Kapitel und Liedtext</translation>
    </message>
    <message>
        <source>No audio file is named.</source>
        <translation>Es ist keine Audiodatei angegeben.</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Die Datei wird gelesen...</translation>
    </message>
    <message>
        <source>A file on the web is not read here.</source>
        <translation>Eine Datei im Web wird hier nicht gelesen.</translation>
    </message>
    <message>
        <source>The file cannot be read: the reader is missing.</source>
        <translation>Die Datei kann nicht gelesen werden: Das Leseprogramm fehlt.</translation>
    </message>
    <message>
        <source>The file is not there.</source>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ColorPreset</name>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Mitternacht</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphit</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karmesin</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Labels</source>
        <translation>Beschriftungen</translation>
    </message>
    <message>
        <source>Interface Labels</source>
        <translation>Beschriftungen der Bedienelemente</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Wiedergabe:</translation>
    </message>
    <message>
        <source>Pause:</source>
        <translation>Pause:</translation>
    </message>
    <message>
        <source>Previous:</source>
        <translation>Zurück:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Weiter:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>Randomize:</source>
        <translation>Zufällig:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Default volume:</source>
        <translation>Anfangslautstärke:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Plumora</source>
        <translation>Plumora</translation>
    </message>
    <message>
        <source>&amp;Set...</source>
        <translation>&amp;Festlegen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Re&amp;move All</source>
        <translation>Alle en&amp;tfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>&amp;Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Font name:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Schriftgrad:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>Rahmenbreite:</translation>
    </message>
    <message>
        <source>Cover size:</source>
        <translation>Covergröße:</translation>
    </message>
    <message>
        <source>Cover radius:</source>
        <translation>Coverradius:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Innenabstand:</translation>
    </message>
    <message>
        <source>Border radius:</source>
        <translation>Eckenradius:</translation>
    </message>
    <message>
        <source>Progress and Volume</source>
        <translation>Fortschritt und Lautstärke</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Leiste:</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Leiste</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Aktiv:</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Accent:</source>
        <translation>Akzent:</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Akzent</translation>
    </message>
    <message>
        <source>Song Info</source>
        <translation>Titelinfo</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Padding horizontal:</source>
        <translation>Innenabstand horizontal:</translation>
    </message>
    <message>
        <source>Padding vertical:</source>
        <translation>Innenabstand vertikal:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Box Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>Schatten:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Versatz:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Weichzeichnung:</translation>
    </message>
    <message>
        <source>Visible UI</source>
        <translation>Sichtbare Elemente</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuelle Zeit</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Sendung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Waveform progress: the bar drawn as the track&apos;s sound</source>
        <translation>Wellenform-Fortschritt: der Balken als Klangbild des Titels</translation>
    </message>
    <message>
        <source>Even loudness: every track as loud as the quietest</source>
        <translation>Gleiche Lautheit: jeder Titel so laut wie der leiseste</translation>
    </message>
    <message>
        <source>Chapters: marks and a list</source>
        <translation>Kapitel: Marken und Liste</translation>
    </message>
    <message>
        <source>Lyrics: a panel that follows</source>
        <translation>Liedtext: mitlaufender Bereich</translation>
    </message>
    <message>
        <source>Chapter and Lyrics Labels</source>
        <translation>Beschriftungen für Kapitel und Liedtext</translation>
    </message>
    <message>
        <source>Chapters:</source>
        <translation>Kapitel:</translation>
    </message>
    <message>
        <source>Lyrics:</source>
        <translation>Liedtext:</translation>
    </message>
    <message>
        <source>Listener</source>
        <translation>Hörer</translation>
    </message>
    <message>
        <source>Controls Shown</source>
        <translation>Angezeigte Bedienelemente</translation>
    </message>
    <message>
        <source>&amp;Speed control: 0.75 to 2 times</source>
        <translation>&amp;Geschwindigkeit: 0,75- bis 2-fach</translation>
    </message>
    <message>
        <source>Sk&amp;ip buttons</source>
        <translation>&amp;Sprungtasten</translation>
    </message>
    <message>
        <source>&amp;Back:</source>
        <translation>&amp;Zurück:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;Forward:</source>
        <translation>&amp;Vor:</translation>
    </message>
    <message>
        <source>&amp;Download links in the list</source>
        <translation>&amp;Download-Links in der Liste</translation>
    </message>
    <message>
        <source>Track &amp;lengths and their total in the list</source>
        <translation>&amp;Titellängen und ihre Summe in der Liste</translation>
    </message>
    <message>
        <source>Remembered for Each Listener</source>
        <translation>Für jeden Hörer gemerkt</translation>
    </message>
    <message>
        <source>&amp;Volume, mute and speed</source>
        <translation>&amp;Lautstärke, Stummschaltung und Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Position in long tracks</source>
        <translation>&amp;Position in langen Titeln</translation>
    </message>
    <message>
        <source>&amp;Continue playing on the site&apos;s next page</source>
        <translation>Auf der nächsten Seite der Website &amp;weiterspielen</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>&amp;Keys on the focused player: Space, K, J, L, arrows, M, 0 to 9</source>
        <translation>Tast&amp;en am Player mit dem Fokus: Leertaste, K, J, L, Pfeile, M, 0 bis 9</translation>
    </message>
    <message>
        <source>Labels of These Controls</source>
        <translation>Beschriftungen dieser Bedienelemente</translation>
    </message>
    <message>
        <source>Sp&amp;eed:</source>
        <translation>Ges&amp;chwindigkeit:</translation>
    </message>
    <message>
        <source>Skip b&amp;ack:</source>
        <translation>Zu&amp;rückspringen:</translation>
    </message>
    <message>
        <source>Skip forwa&amp;rd:</source>
        <translation>V&amp;orspringen:</translation>
    </message>
    <message>
        <source>Res&amp;ume:</source>
        <translation>Fortsetze&amp;n:</translation>
    </message>
    <message>
        <source>&amp;Mute:</source>
        <translation>St&amp;umm:</translation>
    </message>
    <message>
        <source>Do&amp;wnload:</source>
        <translation>&amp;Herunterladen:</translation>
    </message>
    <message>
        <source>&amp;Tracks:</source>
        <translation>Titel&amp;anzahl:</translation>
    </message>
</context>
<context>
    <name>EditSettings</name>
    <message>
        <source>Plumora</source>
        <translation>Plumora</translation>
    </message>
</context>
<context>
    <name>NamedColor</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Mitternachtsblau</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Rosy Brown</source>
        <translation>Rosabraun</translation>
    </message>
    <message>
        <source>Dark Khaki</source>
        <translation>Dunkles Khaki</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>Schiefergrau</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Dunkles Cyan</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>Tiefrosa</translation>
    </message>
    <message>
        <source>Medium Violet Red</source>
        <translation>Mittleres Violettrot</translation>
    </message>
    <message>
        <source>Dark Slate Gray</source>
        <translation>Dunkles Schiefergrau</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Dark Slate Blue</source>
        <translation>Dunkles Schieferblau</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Dunkles Magenta</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Firebrick</source>
        <translation>Ziegelrot</translation>
    </message>
    <message>
        <source>Burly Wood</source>
        <translation>Holzbraun</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>Khaki</translation>
    </message>
    <message>
        <source>Medium Sea Green</source>
        <translation>Mittleres Meergrün</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Light Slate Gray</source>
        <translation>Helles Schiefergrau</translation>
    </message>
    <message>
        <source>Light Sea Green</source>
        <translation>Helles Meergrün</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>Leuchtendes Rosa</translation>
    </message>
    <message>
        <source>Pale Violet Red</source>
        <translation>Blasses Violettrot</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Trübes Grau</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>Schieferblau</translation>
    </message>
    <message>
        <source>Blue Violet</source>
        <translation>Blauviolett</translation>
    </message>
    <message>
        <source>Saddle Brown</source>
        <translation>Sattelbraun</translation>
    </message>
    <message>
        <source>Indian Red</source>
        <translation>Indischrot</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Weizen</translation>
    </message>
    <message>
        <source>Pale Goldenrod</source>
        <translation>Blasses Goldrutengelb</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Limettengrün</translation>
    </message>
    <message>
        <source>Dark Olive Green</source>
        <translation>Dunkles Olivgrün</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>Kadettenblau</translation>
    </message>
    <message>
        <source>Dark Turquoise</source>
        <translation>Dunkles Türkis</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Light Coral</source>
        <translation>Helles Korallenrot</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Medium Blue</source>
        <translation>Mittelblau</translation>
    </message>
    <message>
        <source>Medium Slate Blue</source>
        <translation>Mittleres Schieferblau</translation>
    </message>
    <message>
        <source>Dark Violet</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karmesin</translation>
    </message>
    <message>
        <source>Navajo White</source>
        <translation>Navajoweiß</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>Stahlblau</translation>
    </message>
    <message>
        <source>Medium Aquamarine</source>
        <translation>Mittleres Aquamarin</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Salmon</source>
        <translation>Dunkles Lachs</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Medium Purple</source>
        <translation>Mittleres Lila</translation>
    </message>
    <message>
        <source>Dark Orchid</source>
        <translation>Dunkle Orchidee</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Schokolade</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Peach Puff</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>Light Goldenrod Yellow</source>
        <translation>Helles Goldrutengelb</translation>
    </message>
    <message>
        <source>Pale Green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>Olive Drab</source>
        <translation>Oliv-Graubraun</translation>
    </message>
    <message>
        <source>Cornflower Blue</source>
        <translation>Kornblumenblau</translation>
    </message>
    <message>
        <source>Medium Turquoise</source>
        <translation>Mittleres Türkis</translation>
    </message>
    <message>
        <source>Light Pink</source>
        <translation>Hellrosa</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Hautfarben</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>Distel</translation>
    </message>
    <message>
        <source>Medium Orchid</source>
        <translation>Mittlere Orchidee</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Orange Red</source>
        <translation>Orangerot</translation>
    </message>
    <message>
        <source>Moccasin</source>
        <translation>Mokassin</translation>
    </message>
    <message>
        <source>Lemon Chiffon</source>
        <translation>Zitronengelb</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>Frühlingsgrün</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Light Steel Blue</source>
        <translation>Helles Stahlblau</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Misty Rose</source>
        <translation>Altrosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>Dodgerblau</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidee</translation>
    </message>
    <message>
        <source>Dark Goldenrod</source>
        <translation>Dunkles Goldrutengelb</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomatenrot</translation>
    </message>
    <message>
        <source>Bisque</source>
        <translation>Biskuit</translation>
    </message>
    <message>
        <source>Old Lace</source>
        <translation>Alte Spitze</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Waldgrün</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>Papaya Whip</source>
        <translation>Papayacreme</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>Gainsboro</translation>
    </message>
    <message>
        <source>Deep Sky Blue</source>
        <translation>Tiefes Himmelblau</translation>
    </message>
    <message>
        <source>Alice Blue</source>
        <translation>Aliceblau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>Goldrutengelb</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Blanched Almond</source>
        <translation>Mandelweiß</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>Lawn Green</source>
        <translation>Rasengrün</translation>
    </message>
    <message>
        <source>Dark Sea Green</source>
        <translation>Dunkles Meergrün</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>Taubenblau</translation>
    </message>
    <message>
        <source>Pale Turquoise</source>
        <translation>Blasses Türkis</translation>
    </message>
    <message>
        <source>Lavender Blush</source>
        <translation>Lavendelrosa</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>Rauchweiß</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>Helles Himmelblau</translation>
    </message>
    <message>
        <source>Honeydew</source>
        <translation>Honigmelone</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Lachs</translation>
    </message>
    <message>
        <source>Cornsilk</source>
        <translation>Maisseide</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schneeweiß</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>Hellgrün-Gelb</translation>
    </message>
    <message>
        <source>Yellow Green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Helles Cyan</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Floral White</source>
        <translation>Blütenweiß</translation>
    </message>
    <message>
        <source>Antique White</source>
        <translation>Antikweiß</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Mint Cream</source>
        <translation>Minzcreme</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Sandy Brown</source>
        <translation>Sandbraun</translation>
    </message>
    <message>
        <source>Light Salmon</source>
        <translation>Helles Lachs</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Ghost White</source>
        <translation>Geisterweiß</translation>
    </message>
    <message>
        <source>Green Yellow</source>
        <translation>Grüngelb</translation>
    </message>
    <message>
        <source>Medium Spring Green</source>
        <translation>Mittleres Frühlingsgrün</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>Azurblau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Elfenbein</translation>
    </message>
    <message>
        <source>Sea Shell</source>
        <translation>Muschelweiß</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Published page</source>
        <translation>Veröffentlichte Seite</translation>
    </message>
</context>
<context>
    <name>TrackDetails</name>
    <message>
        <source>The file is missing</source>
        <translation>Die Datei fehlt</translation>
    </message>
</context>
<context>
    <name>TrackFileDialogs</name>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>TrackListEditor</name>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Add Tracks</source>
        <translation>Titel hinzufügen</translation>
    </message>
    <message>
        <source>The tracks cannot be read: the reader is missing (%1).</source>
        <translation>Die Titel können nicht gelesen werden: Das Leseprogramm fehlt (%1).</translation>
    </message>
    <message>
        <source>Adding tracks...</source>
        <translation>Titel werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Plumora</source>
        <translation>Plumora</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>Diese Datei wurde nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>These %1 files were not added:</source>
        <translation>Diese %1 Dateien wurden nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>One track was added without its cover: %1.</source>
        <translation>Ein Titel wurde ohne sein Cover hinzugefügt: %1.</translation>
    </message>
    <message>
        <source>%1 tracks were added without their covers: %2.</source>
        <translation>%1 Titel wurden ohne ihre Cover hinzugefügt: %2.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>This track is in the list already.</source>
        <translation>Dieser Titel ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>%1 of these %2 tracks are in the list already.</source>
        <translation>%1 dieser %2 Titel sind bereits in der Liste.</translation>
    </message>
    <message>
        <source>Add &amp;All</source>
        <translation>&amp;Alle hinzufügen</translation>
    </message>
    <message>
        <source>Add Only &amp;New</source>
        <translation>Nur &amp;neue hinzufügen</translation>
    </message>
    <message>
        <source>Remove Missing</source>
        <translation>Fehlende entfernen</translation>
    </message>
</context>
<context>
    <name>TrackListFilter</name>
    <message>
        <source>1 track</source>
        <translation>1 Titel</translation>
    </message>
    <message>
        <source>%1 tracks</source>
        <translation>%1 Titel</translation>
    </message>
    <message>
        <source>Filter by title, artist or file</source>
        <translation>Nach Titel, Interpret oder Datei filtern</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Playlist status</source>
        <translation>Status der Wiedergabeliste</translation>
    </message>
    <message>
        <source>%1 of %2 match</source>
        <translation>%1 von %2 passen</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
</context>
<context>
    <name>TrackListHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>TrackRow</name>
    <message>
        <source>The file is missing</source>
        <translation>Die Datei fehlt</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>timed lyrics</source>
        <translation>synchronisierter Liedtext</translation>
    </message>
    <message>
        <source>lyrics</source>
        <translation>Liedtext</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen...</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Nicht gelesen</translation>
    </message>
    <message>
        <source>%1, true peak %2 dBTP</source>
        <translation>%1, True Peak %2 dBTP</translation>
    </message>
    <message>
        <source>The sound could not be read: %1</source>
        <translation>Der Klang konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>UpDownControl</name>
    <message>
        <source>Up</source>
        <translation>Höher</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Niedriger</translation>
    </message>
</context>
<context>
    <name>ui::PreviewPane</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The player as the page will show it, with the values set now</source>
        <translation>Der Player, wie ihn die Seite mit den jetzt eingestellten Werten zeigt</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Scale the preview to fit the pane</source>
        <translation>Vorschau an den Bereich anpassen</translation>
    </message>
    <message>
        <source>Fit the preview</source>
        <translation>Vorschau einpassen</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Show the preview at its actual size</source>
        <translation>Vorschau in Originalgröße zeigen</translation>
    </message>
    <message>
        <source>Preview at actual size</source>
        <translation>Vorschau in Originalgröße</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source> (%1 %)</source>
        <translation> (%1 %)</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Show the widget as the design canvas draws it</source>
        <translation>Das Widget zeigen, wie es die Entwurfsansicht zeichnet</translation>
    </message>
    <message>
        <source>Show the canvas drawing</source>
        <translation>Entwurfszeichnung zeigen</translation>
    </message>
    <message>
        <source>As published</source>
        <translation>Veröffentlicht</translation>
    </message>
    <message>
        <source>Show the published page itself, which plays</source>
        <translation>Die veröffentlichte Seite selbst zeigen, die auch abspielt</translation>
    </message>
    <message>
        <source>Show the published page</source>
        <translation>Veröffentlichte Seite zeigen</translation>
    </message>
    <message>
        <source>The published page cannot be shown: %1</source>
        <translation>Die veröffentlichte Seite kann nicht gezeigt werden: %1</translation>
    </message>
</context>
</TS>
