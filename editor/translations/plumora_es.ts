<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CColorGridPopup</name>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
</context>
<context>
    <name>CColorPicker</name>
    <message>
        <source>More Colors...</source>
        <translation>Más colores...</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Escriba un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Escriba un número entero entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>CHelpPage</name>
    <message>
        <source>The manual cannot be found. It was looked for at %1.</source>
        <translation>No se encuentra el manual. Se buscó en %1.</translation>
    </message>
    <message>
        <source>No program on this system opens the manual %1.</source>
        <translation>Ningún programa de este sistema abre el manual %1.</translation>
    </message>
</context>
<context>
    <name>CLabelsPage</name>
    <message>
        <source>Fill in labels for:</source>
        <translation>Rellenar etiquetas en:</translation>
    </message>
    <message>
        <source>Visitors&apos; language</source>
        <translation>Idioma de los visitantes</translation>
    </message>
    <message>
        <source>&amp;Fill In</source>
        <translation>&amp;Rellenar</translation>
    </message>
    <message>
        <source>Sets every visitor label to its text in the language chosen</source>
        <translation>Pone cada etiqueta para los visitantes en su texto en el idioma elegido</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Fill In Labels</source>
        <translation>Rellenar etiquetas</translation>
    </message>
</context>
<context>
    <name>CListenerPage</name>
    <message>
        <source>Seconds skipped back</source>
        <translation>Segundos hacia atrás</translation>
    </message>
    <message>
        <source>Seconds skipped forward</source>
        <translation>Segundos hacia adelante</translation>
    </message>
</context>
<context>
    <name>CPlumoraDlg</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <source>&amp;Artist</source>
        <translation>&amp;Artista</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Duración</translation>
    </message>
    <message>
        <source>&amp;File Name</source>
        <translation>Nombre de &amp;archivo</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Abrir la &amp;carpeta contenedora</translation>
    </message>
    <message>
        <source>&amp;Copy Path</source>
        <translation>&amp;Copiar ruta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Agregar...</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Audio Files and Playlists</source>
        <translation>Archivos de audio y listas de reproducción</translation>
    </message>
    <message>
        <source>E&amp;xport Playlist...</source>
        <translation>E&amp;xportar lista de reproducción...</translation>
    </message>
    <message>
        <source>M3U8 Playlists</source>
        <translation>Listas de reproducción M3U8</translation>
    </message>
    <message>
        <source>M3U Playlists</source>
        <translation>Listas de reproducción M3U</translation>
    </message>
    <message>
        <source>The playlist was not saved: %1</source>
        <translation>No se guardó la lista de reproducción: %1</translation>
    </message>
    <message>
        <source>Edit Selected &amp;Tracks...</source>
        <translation>Editar las &amp;pistas seleccionadas...</translation>
    </message>
    <message>
        <source>Remove M&amp;issing</source>
        <translation>Quitar las &amp;que faltan</translation>
    </message>
    <message>
        <source>Edit Tracks</source>
        <translation>Editar pistas</translation>
    </message>
    <message>
        <source>The playlist holds %1 tracks; a page takes at most %2. Please remove some.</source>
        <translation>La lista de reproducción tiene %1 pistas; una página admite como máximo %2. Quite algunas.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>L&amp;oudness</source>
        <translation>&amp;Sonoridad</translation>
    </message>
</context>
<context>
    <name>CPropertySheet</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Resize the sheet</source>
        <translation>Cambiar el tamaño de la ventana</translation>
    </message>
    <message>
        <source>Divide the sheet</source>
        <translation>Dividir la ventana</translation>
    </message>
</context>
<context>
    <name>CSettingsPage</name>
    <message>
        <source>Shadow offset x</source>
        <translation>Desplazamiento de sombra x</translation>
    </message>
    <message>
        <source>Shadow offset y</source>
        <translation>Desplazamiento de sombra y</translation>
    </message>
</context>
<context>
    <name>CTrackDlg</name>
    <message>
        <source>Audio Files</source>
        <translation>Archivos de audio</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Browse for the audio file</source>
        <translation>Buscar el archivo de audio</translation>
    </message>
    <message>
        <source>Browse for the image</source>
        <translation>Buscar la imagen</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>The %1 field cannot contain &quot;|&quot;: it separates the parts of a track. Please remove it.</source>
        <translation>El campo «%1» no puede contener «|»: separa las partes de una pista. Quítelo.</translation>
    </message>
    <message>
        <source>(mixed)</source>
        <translation>(varios)</translation>
    </message>
    <message>
        <source>The file carries no chapters and no lyrics.</source>
        <translation>El archivo no contiene capítulos ni letra.</translation>
    </message>
    <message>
        <source>Chapters: %1</source>
        <translation>Capítulos: %1</translation>
    </message>
    <message>
        <source>Lines of timed lyrics: %1</source>
        <translation>Líneas de letra sincronizada: %1</translation>
    </message>
    <message>
        <source>Lines of lyrics: %1</source>
        <translation>Líneas de letra: %1</translation>
    </message>
    <message>
        <source>Chapters and lyrics in the file:</source>
        <translation>Capítulos y letra del archivo:</translation>
    </message>
    <message>
        <source>Chapters and lyrics</source>
        <translation>Capítulos y letra</translation>
    </message>
    <message>
        <source>No audio file is named.</source>
        <translation>No se ha indicado ningún archivo de audio.</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Leyendo el archivo...</translation>
    </message>
    <message>
        <source>A file on the web is not read here.</source>
        <translation>Un archivo en la Web no se lee aquí.</translation>
    </message>
    <message>
        <source>The file cannot be read: the reader is missing.</source>
        <translation>No se puede leer el archivo: falta el programa lector.</translation>
    </message>
    <message>
        <source>The file is not there.</source>
        <translation>El archivo no está.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
</context>
<context>
    <name>ColorPreset</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Medianoche</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafito</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesí</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Cristal</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Interface Labels</source>
        <translation>Etiquetas de la interfaz</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Reproducir:</translation>
    </message>
    <message>
        <source>Pause:</source>
        <translation>Pausa:</translation>
    </message>
    <message>
        <source>Previous:</source>
        <translation>Anterior:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Siguiente:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>Randomize:</source>
        <translation>Aleatorio:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Default volume:</source>
        <translation>Volumen inicial:</translation>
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
        <translation>&amp;Establecer...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Re&amp;move All</source>
        <translation>Quitar &amp;todo</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>Agregar &amp;archivos...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Agregar &amp;carpeta...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Font name:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Tamaño de fuente:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>Ancho del borde:</translation>
    </message>
    <message>
        <source>Cover size:</source>
        <translation>Tamaño de portada:</translation>
    </message>
    <message>
        <source>Cover radius:</source>
        <translation>Radio de portada:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Relleno:</translation>
    </message>
    <message>
        <source>Border radius:</source>
        <translation>Radio del borde:</translation>
    </message>
    <message>
        <source>Progress and Volume</source>
        <translation>Progreso y volumen</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Barra:</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Activo:</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espaciado:</translation>
    </message>
    <message>
        <source>Accent:</source>
        <translation>Acento:</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Acento</translation>
    </message>
    <message>
        <source>Song Info</source>
        <translation>Información de la canción</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Padding horizontal:</source>
        <translation>Relleno horizontal:</translation>
    </message>
    <message>
        <source>Padding vertical:</source>
        <translation>Relleno vertical:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Box Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>Sombra:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplazamiento:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Desenfoque:</translation>
    </message>
    <message>
        <source>Visible UI</source>
        <translation>Elementos visibles</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Tiempo actual</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waveform progress: the bar drawn as the track&apos;s sound</source>
        <translation>Progreso en forma de onda: la barra dibujada con el sonido de la pista</translation>
    </message>
    <message>
        <source>Even loudness: every track as loud as the quietest</source>
        <translation>Volumen uniforme: cada pista tan alta como la más baja</translation>
    </message>
    <message>
        <source>Chapters: marks and a list</source>
        <translation>Capítulos: marcas y una lista</translation>
    </message>
    <message>
        <source>Lyrics: a panel that follows</source>
        <translation>Letra: un panel que la sigue</translation>
    </message>
    <message>
        <source>Chapter and Lyrics Labels</source>
        <translation>Etiquetas de capítulos y letra</translation>
    </message>
    <message>
        <source>Chapters:</source>
        <translation>Capítulos:</translation>
    </message>
    <message>
        <source>Lyrics:</source>
        <translation>Letra:</translation>
    </message>
    <message>
        <source>Listener</source>
        <translation>Oyente</translation>
    </message>
    <message>
        <source>Controls Shown</source>
        <translation>Controles mostrados</translation>
    </message>
    <message>
        <source>&amp;Speed control: 0.75 to 2 times</source>
        <translation>&amp;Velocidad: de 0,75 a 2 veces</translation>
    </message>
    <message>
        <source>Sk&amp;ip buttons</source>
        <translation>Botones de &amp;salto</translation>
    </message>
    <message>
        <source>&amp;Back:</source>
        <translation>&amp;Atrás:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;Forward:</source>
        <translation>Adela&amp;nte:</translation>
    </message>
    <message>
        <source>&amp;Download links in the list</source>
        <translation>Enlaces de &amp;descarga en la lista</translation>
    </message>
    <message>
        <source>Track &amp;lengths and their total in the list</source>
        <translation>Duraciones de las pistas y su &amp;total en la lista</translation>
    </message>
    <message>
        <source>Remembered for Each Listener</source>
        <translation>Recordado para cada oyente</translation>
    </message>
    <message>
        <source>&amp;Volume, mute and speed</source>
        <translation>Vol&amp;umen, silencio y velocidad</translation>
    </message>
    <message>
        <source>&amp;Position in long tracks</source>
        <translation>&amp;Posición en pistas largas</translation>
    </message>
    <message>
        <source>&amp;Continue playing on the site&apos;s next page</source>
        <translation>&amp;Continuar en la página siguiente del sitio</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>&amp;Keys on the focused player: Space, K, J, L, arrows, M, 0 to 9</source>
        <translation>Tec&amp;las en el reproductor enfocado: Espacio, K, J, L, flechas, M, 0 a 9</translation>
    </message>
    <message>
        <source>Labels of These Controls</source>
        <translation>Etiquetas de estos controles</translation>
    </message>
    <message>
        <source>Sp&amp;eed:</source>
        <translation>V&amp;elocidad:</translation>
    </message>
    <message>
        <source>Skip b&amp;ack:</source>
        <translation>Retr&amp;oceder:</translation>
    </message>
    <message>
        <source>Skip forwa&amp;rd:</source>
        <translation>Avan&amp;zar:</translation>
    </message>
    <message>
        <source>Res&amp;ume:</source>
        <translation>&amp;Reanudar:</translation>
    </message>
    <message>
        <source>&amp;Mute:</source>
        <translation>Silenc&amp;iar:</translation>
    </message>
    <message>
        <source>Do&amp;wnload:</source>
        <translation>Descar&amp;gar:</translation>
    </message>
    <message>
        <source>&amp;Tracks:</source>
        <translation>Nú&amp;mero de pistas:</translation>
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
        <translation>Negro</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Azul medianoche</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Rosy Brown</source>
        <translation>Marrón rosado</translation>
    </message>
    <message>
        <source>Dark Khaki</source>
        <translation>Caqui oscuro</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Verde mar</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>Gris pizarra</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Cian oscuro</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>Rosa intenso</translation>
    </message>
    <message>
        <source>Medium Violet Red</source>
        <translation>Rojo violáceo medio</translation>
    </message>
    <message>
        <source>Dark Slate Gray</source>
        <translation>Gris pizarra oscuro</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Dark Slate Blue</source>
        <translation>Azul pizarra oscuro</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Magenta oscuro</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <source>Firebrick</source>
        <translation>Rojo ladrillo</translation>
    </message>
    <message>
        <source>Burly Wood</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>Caqui</translation>
    </message>
    <message>
        <source>Medium Sea Green</source>
        <translation>Verde mar medio</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Light Slate Gray</source>
        <translation>Gris pizarra claro</translation>
    </message>
    <message>
        <source>Light Sea Green</source>
        <translation>Verde mar claro</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>Rosa fuerte</translation>
    </message>
    <message>
        <source>Pale Violet Red</source>
        <translation>Rojo violáceo pálido</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>Azul pizarra</translation>
    </message>
    <message>
        <source>Blue Violet</source>
        <translation>Azul violáceo</translation>
    </message>
    <message>
        <source>Saddle Brown</source>
        <translation>Marrón cuero</translation>
    </message>
    <message>
        <source>Indian Red</source>
        <translation>Rojo indio</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Trigo</translation>
    </message>
    <message>
        <source>Pale Goldenrod</source>
        <translation>Vara de oro pálido</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Verde lima</translation>
    </message>
    <message>
        <source>Dark Olive Green</source>
        <translation>Verde oliva oscuro</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>Azul cadete</translation>
    </message>
    <message>
        <source>Dark Turquoise</source>
        <translation>Turquesa oscuro</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Light Coral</source>
        <translation>Coral claro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Medium Blue</source>
        <translation>Azul medio</translation>
    </message>
    <message>
        <source>Medium Slate Blue</source>
        <translation>Azul pizarra medio</translation>
    </message>
    <message>
        <source>Dark Violet</source>
        <translation>Violeta oscuro</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesí</translation>
    </message>
    <message>
        <source>Navajo White</source>
        <translation>Blanco navajo</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Amarillo claro</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Verde claro</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>Azul acero</translation>
    </message>
    <message>
        <source>Medium Aquamarine</source>
        <translation>Aguamarina medio</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Salmon</source>
        <translation>Salmón oscuro</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Medium Purple</source>
        <translation>Púrpura medio</translation>
    </message>
    <message>
        <source>Dark Orchid</source>
        <translation>Orquídea oscuro</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Chocolate</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Peach Puff</source>
        <translation>Melocotón</translation>
    </message>
    <message>
        <source>Light Goldenrod Yellow</source>
        <translation>Vara de oro claro</translation>
    </message>
    <message>
        <source>Pale Green</source>
        <translation>Verde pálido</translation>
    </message>
    <message>
        <source>Olive Drab</source>
        <translation>Verde oliva apagado</translation>
    </message>
    <message>
        <source>Cornflower Blue</source>
        <translation>Azul aciano</translation>
    </message>
    <message>
        <source>Medium Turquoise</source>
        <translation>Turquesa medio</translation>
    </message>
    <message>
        <source>Light Pink</source>
        <translation>Rosa claro</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Canela</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Azul real</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>Cardo</translation>
    </message>
    <message>
        <source>Medium Orchid</source>
        <translation>Orquídea medio</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Perú</translation>
    </message>
    <message>
        <source>Orange Red</source>
        <translation>Rojo anaranjado</translation>
    </message>
    <message>
        <source>Moccasin</source>
        <translation>Mocasín</translation>
    </message>
    <message>
        <source>Lemon Chiffon</source>
        <translation>Chifón limón</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>Verde primavera</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Light Steel Blue</source>
        <translation>Azul acero claro</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Misty Rose</source>
        <translation>Rosa brumoso</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>Azul Dodger</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orquídea</translation>
    </message>
    <message>
        <source>Dark Goldenrod</source>
        <translation>Vara de oro oscuro</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Bisque</source>
        <translation>Bizcocho</translation>
    </message>
    <message>
        <source>Old Lace</source>
        <translation>Encaje antiguo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Verde bosque</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>Papaya Whip</source>
        <translation>Papaya</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>Gainsboro</translation>
    </message>
    <message>
        <source>Deep Sky Blue</source>
        <translation>Azul cielo intenso</translation>
    </message>
    <message>
        <source>Alice Blue</source>
        <translation>Azul Alicia</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>Vara de oro</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Blanched Almond</source>
        <translation>Almendra blanqueada</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Lino</translation>
    </message>
    <message>
        <source>Lawn Green</source>
        <translation>Verde césped</translation>
    </message>
    <message>
        <source>Dark Sea Green</source>
        <translation>Verde mar oscuro</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>Azul pólvora</translation>
    </message>
    <message>
        <source>Pale Turquoise</source>
        <translation>Turquesa pálido</translation>
    </message>
    <message>
        <source>Lavender Blush</source>
        <translation>Lavanda rosado</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>Blanco humo</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>Azul cielo claro</translation>
    </message>
    <message>
        <source>Honeydew</source>
        <translation>Melón</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Naranja oscuro</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Salmón</translation>
    </message>
    <message>
        <source>Cornsilk</source>
        <translation>Seda de maíz</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>Chartreuse</translation>
    </message>
    <message>
        <source>Yellow Green</source>
        <translation>Verde amarillento</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Cian claro</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Floral White</source>
        <translation>Blanco floral</translation>
    </message>
    <message>
        <source>Antique White</source>
        <translation>Blanco antiguo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Mint Cream</source>
        <translation>Crema de menta</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Sandy Brown</source>
        <translation>Marrón arena</translation>
    </message>
    <message>
        <source>Light Salmon</source>
        <translation>Salmón claro</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beis</translation>
    </message>
    <message>
        <source>Ghost White</source>
        <translation>Blanco fantasma</translation>
    </message>
    <message>
        <source>Green Yellow</source>
        <translation>Amarillo verdoso</translation>
    </message>
    <message>
        <source>Medium Spring Green</source>
        <translation>Verde primavera medio</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>Azur</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Marfil</translation>
    </message>
    <message>
        <source>Sea Shell</source>
        <translation>Concha</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Published page</source>
        <translation>Página publicada</translation>
    </message>
</context>
<context>
    <name>TrackDetails</name>
    <message>
        <source>The file is missing</source>
        <translation>Falta el archivo</translation>
    </message>
</context>
<context>
    <name>TrackFileDialogs</name>
    <message>
        <source>Add Folder</source>
        <translation>Agregar carpeta</translation>
    </message>
</context>
<context>
    <name>TrackListEditor</name>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Add Tracks</source>
        <translation>Agregar pistas</translation>
    </message>
    <message>
        <source>The tracks cannot be read: the reader is missing (%1).</source>
        <translation>No se pueden leer las pistas: falta el programa lector (%1).</translation>
    </message>
    <message>
        <source>Adding tracks...</source>
        <translation>Agregando pistas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Plumora</source>
        <translation>Plumora</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>Este archivo no se agregó:</translation>
    </message>
    <message>
        <source>These %1 files were not added:</source>
        <translation>Estos %1 archivos no se agregaron:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>y %1 más.</translation>
    </message>
    <message>
        <source>One track was added without its cover: %1.</source>
        <translation>Se agregó una pista sin su portada: %1.</translation>
    </message>
    <message>
        <source>%1 tracks were added without their covers: %2.</source>
        <translation>Se agregaron %1 pistas sin sus portadas: %2.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>This track is in the list already.</source>
        <translation>Esta pista ya está en la lista.</translation>
    </message>
    <message>
        <source>%1 of these %2 tracks are in the list already.</source>
        <translation>%1 de estas %2 pistas ya están en la lista.</translation>
    </message>
    <message>
        <source>Add &amp;All</source>
        <translation>Agregar &amp;todas</translation>
    </message>
    <message>
        <source>Add Only &amp;New</source>
        <translation>Agregar solo las &amp;nuevas</translation>
    </message>
    <message>
        <source>Remove Missing</source>
        <translation>Quitar las que faltan</translation>
    </message>
</context>
<context>
    <name>TrackListFilter</name>
    <message>
        <source>1 track</source>
        <translation>1 pista</translation>
    </message>
    <message>
        <source>%1 tracks</source>
        <translation>%1 pistas</translation>
    </message>
    <message>
        <source>Filter by title, artist or file</source>
        <translation>Filtrar por título, artista o archivo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Playlist status</source>
        <translation>Estado de la lista de reproducción</translation>
    </message>
    <message>
        <source>%1 of %2 match</source>
        <translation>%1 de %2 coinciden</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionadas</translation>
    </message>
</context>
<context>
    <name>TrackListHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
</context>
<context>
    <name>TrackRow</name>
    <message>
        <source>The file is missing</source>
        <translation>Falta el archivo</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>capítulos</translation>
    </message>
    <message>
        <source>timed lyrics</source>
        <translation>letra sincronizada</translation>
    </message>
    <message>
        <source>lyrics</source>
        <translation>letra</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>No leído</translation>
    </message>
    <message>
        <source>%1, true peak %2 dBTP</source>
        <translation>%1, pico real %2 dBTP</translation>
    </message>
    <message>
        <source>The sound could not be read: %1</source>
        <translation>No se pudo leer el sonido: %1</translation>
    </message>
</context>
<context>
    <name>UpDownControl</name>
    <message>
        <source>Up</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Disminuir</translation>
    </message>
</context>
<context>
    <name>ui::PreviewPane</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The player as the page will show it, with the values set now</source>
        <translation>El reproductor tal como lo mostrará la página, con los valores actuales</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Scale the preview to fit the pane</source>
        <translation>Ajustar la vista previa al panel</translation>
    </message>
    <message>
        <source>Fit the preview</source>
        <translation>Ajustar la vista previa</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Show the preview at its actual size</source>
        <translation>Mostrar la vista previa a tamaño real</translation>
    </message>
    <message>
        <source>Preview at actual size</source>
        <translation>Vista previa a tamaño real</translation>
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
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Show the widget as the design canvas draws it</source>
        <translation>Mostrar el widget tal como lo dibuja el lienzo de diseño</translation>
    </message>
    <message>
        <source>Show the canvas drawing</source>
        <translation>Mostrar el dibujo del lienzo</translation>
    </message>
    <message>
        <source>As published</source>
        <translation>Publicado</translation>
    </message>
    <message>
        <source>Show the published page itself, which plays</source>
        <translation>Mostrar la propia página publicada, que reproduce</translation>
    </message>
    <message>
        <source>Show the published page</source>
        <translation>Mostrar la página publicada</translation>
    </message>
    <message>
        <source>The published page cannot be shown: %1</source>
        <translation>No se puede mostrar la página publicada: %1</translation>
    </message>
</context>
</TS>
