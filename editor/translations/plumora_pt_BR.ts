<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CColorGridPopup</name>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
</context>
<context>
    <name>CColorPicker</name>
    <message>
        <source>More Colors...</source>
        <translation>Mais cores...</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Digite um número inteiro entre %1 e %2.</translation>
    </message>
</context>
<context>
    <name>CHelpPage</name>
    <message>
        <source>The manual cannot be found. It was looked for at %1.</source>
        <translation>O manual não foi encontrado. Ele foi procurado em %1.</translation>
    </message>
    <message>
        <source>No program on this system opens the manual %1.</source>
        <translation>Nenhum programa deste sistema abre o manual %1.</translation>
    </message>
</context>
<context>
    <name>CLabelsPage</name>
    <message>
        <source>Fill in labels for:</source>
        <translation>Preencher rótulos em:</translation>
    </message>
    <message>
        <source>Visitors&apos; language</source>
        <translation>Idioma dos visitantes</translation>
    </message>
    <message>
        <source>&amp;Fill In</source>
        <translation>&amp;Preencher</translation>
    </message>
    <message>
        <source>Sets every visitor label to its text in the language chosen</source>
        <translation>Define cada rótulo para visitantes com o texto no idioma escolhido</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Fill In Labels</source>
        <translation>Preencher rótulos</translation>
    </message>
</context>
<context>
    <name>CListenerPage</name>
    <message>
        <source>Seconds skipped back</source>
        <translation>Segundos para trás</translation>
    </message>
    <message>
        <source>Seconds skipped forward</source>
        <translation>Segundos para a frente</translation>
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
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation>&amp;Classificar por</translation>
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
        <translation>&amp;Duração</translation>
    </message>
    <message>
        <source>&amp;File Name</source>
        <translation>Nome do &amp;arquivo</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Abrir &amp;pasta</translation>
    </message>
    <message>
        <source>&amp;Copy Path</source>
        <translation>Copiar &amp;caminho</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Faixas</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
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
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Audio Files and Playlists</source>
        <translation>Arquivos de áudio e playlists</translation>
    </message>
    <message>
        <source>E&amp;xport Playlist...</source>
        <translation>E&amp;xportar playlist...</translation>
    </message>
    <message>
        <source>M3U8 Playlists</source>
        <translation>Playlists M3U8</translation>
    </message>
    <message>
        <source>M3U Playlists</source>
        <translation>Playlists M3U</translation>
    </message>
    <message>
        <source>The playlist was not saved: %1</source>
        <translation>A playlist não foi salva: %1</translation>
    </message>
    <message>
        <source>Edit Selected &amp;Tracks...</source>
        <translation>Editar as &amp;faixas selecionadas...</translation>
    </message>
    <message>
        <source>Remove M&amp;issing</source>
        <translation>Remover as &amp;ausentes</translation>
    </message>
    <message>
        <source>Edit Tracks</source>
        <translation>Editar faixas</translation>
    </message>
    <message>
        <source>The playlist holds %1 tracks; a page takes at most %2. Please remove some.</source>
        <translation>A playlist tem %1 faixas; uma página aceita no máximo %2. Remova algumas.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>L&amp;oudness</source>
        <translation>&amp;Sonoridade</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Resize the sheet</source>
        <translation>Redimensionar a janela</translation>
    </message>
    <message>
        <source>Divide the sheet</source>
        <translation>Dividir a janela</translation>
    </message>
</context>
<context>
    <name>CSettingsPage</name>
    <message>
        <source>Shadow offset x</source>
        <translation>Deslocamento da sombra x</translation>
    </message>
    <message>
        <source>Shadow offset y</source>
        <translation>Deslocamento da sombra y</translation>
    </message>
</context>
<context>
    <name>CTrackDlg</name>
    <message>
        <source>Audio Files</source>
        <translation>Arquivos de áudio</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Browse for the audio file</source>
        <translation>Procurar o arquivo de áudio</translation>
    </message>
    <message>
        <source>Browse for the image</source>
        <translation>Procurar a imagem</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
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
        <translation>O campo &quot;%1&quot; não pode conter &quot;|&quot;: ele separa as partes de uma faixa. Remova-o.</translation>
    </message>
    <message>
        <source>(mixed)</source>
        <translation>(vários)</translation>
    </message>
    <message>
        <source>The file carries no chapters and no lyrics.</source>
        <translation>O arquivo não contém capítulos nem letra.</translation>
    </message>
    <message>
        <source>Chapters: %1</source>
        <translation>Capítulos: %1</translation>
    </message>
    <message>
        <source>Lines of timed lyrics: %1</source>
        <translation>Linhas de letra sincronizada: %1</translation>
    </message>
    <message>
        <source>Lines of lyrics: %1</source>
        <translation>Linhas de letra: %1</translation>
    </message>
    <message>
        <source>Chapters and lyrics in the file:</source>
        <translation>Capítulos e letra do arquivo:</translation>
    </message>
    <message>
        <source>Chapters and lyrics</source>
        <translation>Capítulos e letra</translation>
    </message>
    <message>
        <source>No audio file is named.</source>
        <translation>Nenhum arquivo de áudio foi indicado.</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Lendo o arquivo...</translation>
    </message>
    <message>
        <source>A file on the web is not read here.</source>
        <translation>Um arquivo na Web não é lido aqui.</translation>
    </message>
    <message>
        <source>The file cannot be read: the reader is missing.</source>
        <translation>O arquivo não pode ser lido: o programa de leitura não foi encontrado.</translation>
    </message>
    <message>
        <source>The file is not there.</source>
        <translation>O arquivo não está lá.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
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
        <translation>Meia-noite</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafite</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmim</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Vidro</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Labels</source>
        <translation>Rótulos</translation>
    </message>
    <message>
        <source>Interface Labels</source>
        <translation>Rótulos da interface</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Reproduzir:</translation>
    </message>
    <message>
        <source>Pause:</source>
        <translation>Pausar:</translation>
    </message>
    <message>
        <source>Previous:</source>
        <translation>Anterior:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Próxima:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>Randomize:</source>
        <translation>Aleatório:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progresso:</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Default volume:</source>
        <translation>Volume inicial:</translation>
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
        <translation>&amp;Definir...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Re&amp;move All</source>
        <translation>Remover &amp;tudo</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>Adicionar &amp;arquivos...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Adicionar &amp;pasta...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Font name:</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Tamanho da fonte:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predefinição:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>Largura da borda:</translation>
    </message>
    <message>
        <source>Cover size:</source>
        <translation>Tamanho da capa:</translation>
    </message>
    <message>
        <source>Cover radius:</source>
        <translation>Raio da capa:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Preenchimento:</translation>
    </message>
    <message>
        <source>Border radius:</source>
        <translation>Raio da borda:</translation>
    </message>
    <message>
        <source>Progress and Volume</source>
        <translation>Progresso e volume</translation>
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
        <translation>Ativo:</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espaçamento:</translation>
    </message>
    <message>
        <source>Accent:</source>
        <translation>Destaque:</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Destaque</translation>
    </message>
    <message>
        <source>Song Info</source>
        <translation>Informações da música</translation>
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
        <translation>Preenchimento horizontal:</translation>
    </message>
    <message>
        <source>Padding vertical:</source>
        <translation>Preenchimento vertical:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raio:</translation>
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
        <translation>Deslocamento:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Desfoque:</translation>
    </message>
    <message>
        <source>Visible UI</source>
        <translation>Elementos visíveis</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Tempo atual</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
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
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borda</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Imagem:</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waveform progress: the bar drawn as the track&apos;s sound</source>
        <translation>Progresso em forma de onda: a barra desenhada com o som da faixa</translation>
    </message>
    <message>
        <source>Even loudness: every track as loud as the quietest</source>
        <translation>Volume uniforme: cada faixa tão alta quanto a mais baixa</translation>
    </message>
    <message>
        <source>Chapters: marks and a list</source>
        <translation>Capítulos: marcas e uma lista</translation>
    </message>
    <message>
        <source>Lyrics: a panel that follows</source>
        <translation>Letra: um painel que acompanha</translation>
    </message>
    <message>
        <source>Chapter and Lyrics Labels</source>
        <translation>Rótulos de capítulos e letra</translation>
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
        <translation>Ouvinte</translation>
    </message>
    <message>
        <source>Controls Shown</source>
        <translation>Controles exibidos</translation>
    </message>
    <message>
        <source>&amp;Speed control: 0.75 to 2 times</source>
        <translation>&amp;Velocidade: de 0,75 a 2 vezes</translation>
    </message>
    <message>
        <source>Sk&amp;ip buttons</source>
        <translation>Botões de &amp;salto</translation>
    </message>
    <message>
        <source>&amp;Back:</source>
        <translation>&amp;Recuar:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;Forward:</source>
        <translation>&amp;Avançar:</translation>
    </message>
    <message>
        <source>&amp;Download links in the list</source>
        <translation>Links para &amp;baixar na lista</translation>
    </message>
    <message>
        <source>Track &amp;lengths and their total in the list</source>
        <translation>&amp;Durações das faixas e seu total na lista</translation>
    </message>
    <message>
        <source>Remembered for Each Listener</source>
        <translation>Lembrado para cada ouvinte</translation>
    </message>
    <message>
        <source>&amp;Volume, mute and speed</source>
        <translation>Vol&amp;ume, mudo e velocidade</translation>
    </message>
    <message>
        <source>&amp;Position in long tracks</source>
        <translation>&amp;Posição em faixas longas</translation>
    </message>
    <message>
        <source>&amp;Continue playing on the site&apos;s next page</source>
        <translation>&amp;Continuar tocando na próxima página do site</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>&amp;Keys on the focused player: Space, K, J, L, arrows, M, 0 to 9</source>
        <translation>&amp;Teclas no player em foco: Espaço, K, J, L, setas, M, 0 a 9</translation>
    </message>
    <message>
        <source>Labels of These Controls</source>
        <translation>Rótulos destes controles</translation>
    </message>
    <message>
        <source>Sp&amp;eed:</source>
        <translation>V&amp;elocidade:</translation>
    </message>
    <message>
        <source>Skip b&amp;ack:</source>
        <translation>Pu&amp;lar para trás:</translation>
    </message>
    <message>
        <source>Skip forwa&amp;rd:</source>
        <translation>Pular para a &amp;frente:</translation>
    </message>
    <message>
        <source>Res&amp;ume:</source>
        <translation>Ret&amp;omar:</translation>
    </message>
    <message>
        <source>&amp;Mute:</source>
        <translation>&amp;Mudo:</translation>
    </message>
    <message>
        <source>Do&amp;wnload:</source>
        <translation>Bai&amp;xar:</translation>
    </message>
    <message>
        <source>&amp;Tracks:</source>
        <translation>&amp;Número de faixas:</translation>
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
        <translation>Preto</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Azul meia-noite</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Castanho</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Rosy Brown</source>
        <translation>Marrom rosado</translation>
    </message>
    <message>
        <source>Dark Khaki</source>
        <translation>Cáqui escuro</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Verde-mar</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde-escuro</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>Cinza-ardósia</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Ciano-escuro</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>Rosa-intenso</translation>
    </message>
    <message>
        <source>Medium Violet Red</source>
        <translation>Vermelho-violeta médio</translation>
    </message>
    <message>
        <source>Dark Slate Gray</source>
        <translation>Cinza-ardósia escuro</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Dark Slate Blue</source>
        <translation>Azul-ardósia escuro</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Magenta-escuro</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Vermelho-escuro</translation>
    </message>
    <message>
        <source>Firebrick</source>
        <translation>Tijolo</translation>
    </message>
    <message>
        <source>Burly Wood</source>
        <translation>Madeira</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>Cáqui</translation>
    </message>
    <message>
        <source>Medium Sea Green</source>
        <translation>Verde-mar médio</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <source>Light Slate Gray</source>
        <translation>Cinza-ardósia claro</translation>
    </message>
    <message>
        <source>Light Sea Green</source>
        <translation>Verde-mar claro</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>Rosa-choque</translation>
    </message>
    <message>
        <source>Pale Violet Red</source>
        <translation>Vermelho-violeta pálido</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Cinza-fosco</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul-escuro</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>Azul-ardósia</translation>
    </message>
    <message>
        <source>Blue Violet</source>
        <translation>Azul-violeta</translation>
    </message>
    <message>
        <source>Saddle Brown</source>
        <translation>Marrom-sela</translation>
    </message>
    <message>
        <source>Indian Red</source>
        <translation>Vermelho-indiano</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Trigo</translation>
    </message>
    <message>
        <source>Pale Goldenrod</source>
        <translation>Dourado pálido</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Verde-limão</translation>
    </message>
    <message>
        <source>Dark Olive Green</source>
        <translation>Verde-oliva escuro</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>Azul-cadete</translation>
    </message>
    <message>
        <source>Dark Turquoise</source>
        <translation>Turquesa-escuro</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Light Coral</source>
        <translation>Coral-claro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Medium Blue</source>
        <translation>Azul médio</translation>
    </message>
    <message>
        <source>Medium Slate Blue</source>
        <translation>Azul-ardósia médio</translation>
    </message>
    <message>
        <source>Dark Violet</source>
        <translation>Violeta-escuro</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmim</translation>
    </message>
    <message>
        <source>Navajo White</source>
        <translation>Branco-navajo</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Amarelo-claro</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Verde-claro</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>Azul-aço</translation>
    </message>
    <message>
        <source>Medium Aquamarine</source>
        <translation>Água-marinha média</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Salmon</source>
        <translation>Salmão-escuro</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Cinza-escuro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Medium Purple</source>
        <translation>Roxo médio</translation>
    </message>
    <message>
        <source>Dark Orchid</source>
        <translation>Orquídea-escuro</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Chocolate</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Peach Puff</source>
        <translation>Pêssego</translation>
    </message>
    <message>
        <source>Light Goldenrod Yellow</source>
        <translation>Amarelo-dourado claro</translation>
    </message>
    <message>
        <source>Pale Green</source>
        <translation>Verde-pálido</translation>
    </message>
    <message>
        <source>Olive Drab</source>
        <translation>Verde-oliva fosco</translation>
    </message>
    <message>
        <source>Cornflower Blue</source>
        <translation>Azul-centáurea</translation>
    </message>
    <message>
        <source>Medium Turquoise</source>
        <translation>Turquesa médio</translation>
    </message>
    <message>
        <source>Light Pink</source>
        <translation>Rosa-claro</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Bronzeado</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Azul-royal</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>Cardo</translation>
    </message>
    <message>
        <source>Medium Orchid</source>
        <translation>Orquídea médio</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Orange Red</source>
        <translation>Vermelho-alaranjado</translation>
    </message>
    <message>
        <source>Moccasin</source>
        <translation>Mocassim</translation>
    </message>
    <message>
        <source>Lemon Chiffon</source>
        <translation>Chiffon-limão</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>Verde-primavera</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Light Steel Blue</source>
        <translation>Azul-aço claro</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Misty Rose</source>
        <translation>Rosa-névoa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Cinza-claro</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>Azul-Dodger</translation>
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
        <translation>Dourado-escuro</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Bisque</source>
        <translation>Biscoito</translation>
    </message>
    <message>
        <source>Old Lace</source>
        <translation>Renda antiga</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Verde-floresta</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul-claro</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Água-marinha</translation>
    </message>
    <message>
        <source>Papaya Whip</source>
        <translation>Creme de papaia</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>Gainsboro</translation>
    </message>
    <message>
        <source>Deep Sky Blue</source>
        <translation>Azul-celeste intenso</translation>
    </message>
    <message>
        <source>Alice Blue</source>
        <translation>Azul-Alice</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Blanched Almond</source>
        <translation>Amêndoa</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Linho</translation>
    </message>
    <message>
        <source>Lawn Green</source>
        <translation>Verde-grama</translation>
    </message>
    <message>
        <source>Dark Sea Green</source>
        <translation>Verde-mar escuro</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>Azul-pó</translation>
    </message>
    <message>
        <source>Pale Turquoise</source>
        <translation>Turquesa-pálido</translation>
    </message>
    <message>
        <source>Lavender Blush</source>
        <translation>Lavanda-rosado</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>Branco-fumaça</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>Azul-celeste claro</translation>
    </message>
    <message>
        <source>Honeydew</source>
        <translation>Melão</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ameixa</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Laranja-escuro</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Salmão</translation>
    </message>
    <message>
        <source>Cornsilk</source>
        <translation>Seda de milho</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>Chartreuse</translation>
    </message>
    <message>
        <source>Yellow Green</source>
        <translation>Verde-amarelado</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Ciano-claro</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>Floral White</source>
        <translation>Branco-floral</translation>
    </message>
    <message>
        <source>Antique White</source>
        <translation>Branco-antigo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul-celeste</translation>
    </message>
    <message>
        <source>Mint Cream</source>
        <translation>Creme de menta</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Sandy Brown</source>
        <translation>Marrom-areia</translation>
    </message>
    <message>
        <source>Light Salmon</source>
        <translation>Salmão-claro</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Bege</translation>
    </message>
    <message>
        <source>Ghost White</source>
        <translation>Branco-fantasma</translation>
    </message>
    <message>
        <source>Green Yellow</source>
        <translation>Amarelo-esverdeado</translation>
    </message>
    <message>
        <source>Medium Spring Green</source>
        <translation>Verde-primavera médio</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>Azul-celeste pálido</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Marfim</translation>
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
        <translation>O arquivo não foi encontrado</translation>
    </message>
</context>
<context>
    <name>TrackFileDialogs</name>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
</context>
<context>
    <name>TrackListEditor</name>
    <message>
        <source>Sort</source>
        <translation>Classificar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Add Tracks</source>
        <translation>Adicionar faixas</translation>
    </message>
    <message>
        <source>The tracks cannot be read: the reader is missing (%1).</source>
        <translation>As faixas não podem ser lidas: o programa de leitura está ausente (%1).</translation>
    </message>
    <message>
        <source>Adding tracks...</source>
        <translation>Adicionando faixas...</translation>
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
        <translation>Este arquivo não foi adicionado:</translation>
    </message>
    <message>
        <source>These %1 files were not added:</source>
        <translation>Estes %1 arquivos não foram adicionados:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>e mais %1.</translation>
    </message>
    <message>
        <source>One track was added without its cover: %1.</source>
        <translation>Uma faixa foi adicionada sem a capa: %1.</translation>
    </message>
    <message>
        <source>%1 tracks were added without their covers: %2.</source>
        <translation>%1 faixas foram adicionadas sem as capas: %2.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>This track is in the list already.</source>
        <translation>Esta faixa já está na lista.</translation>
    </message>
    <message>
        <source>%1 of these %2 tracks are in the list already.</source>
        <translation>%1 destas %2 faixas já estão na lista.</translation>
    </message>
    <message>
        <source>Add &amp;All</source>
        <translation>Adicionar &amp;todas</translation>
    </message>
    <message>
        <source>Add Only &amp;New</source>
        <translation>Adicionar só as &amp;novas</translation>
    </message>
    <message>
        <source>Remove Missing</source>
        <translation>Remover as ausentes</translation>
    </message>
</context>
<context>
    <name>TrackListFilter</name>
    <message>
        <source>1 track</source>
        <translation>1 faixa</translation>
    </message>
    <message>
        <source>%1 tracks</source>
        <translation>%1 faixas</translation>
    </message>
    <message>
        <source>Filter by title, artist or file</source>
        <translation>Filtrar por título, artista ou arquivo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Playlist status</source>
        <translation>Status da playlist</translation>
    </message>
    <message>
        <source>%1 of %2 match</source>
        <translation>%1 de %2 correspondem</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selecionadas</translation>
    </message>
</context>
<context>
    <name>TrackListHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
</context>
<context>
    <name>TrackRow</name>
    <message>
        <source>The file is missing</source>
        <translation>O arquivo não foi encontrado</translation>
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
        <translation>Silêncio</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lendo...</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Não lido</translation>
    </message>
    <message>
        <source>%1, true peak %2 dBTP</source>
        <translation>%1, pico real %2 dBTP</translation>
    </message>
    <message>
        <source>The sound could not be read: %1</source>
        <translation>Não foi possível ler o som: %1</translation>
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
        <translation>Diminuir</translation>
    </message>
</context>
<context>
    <name>ui::PreviewPane</name>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>The player as the page will show it, with the values set now</source>
        <translation>O player como a página o mostrará, com os valores atuais</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Scale the preview to fit the pane</source>
        <translation>Ajustar a visualização ao painel</translation>
    </message>
    <message>
        <source>Fit the preview</source>
        <translation>Ajustar a visualização</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Show the preview at its actual size</source>
        <translation>Mostrar a visualização no tamanho real</translation>
    </message>
    <message>
        <source>Preview at actual size</source>
        <translation>Visualização no tamanho real</translation>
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
        <translation>Tela</translation>
    </message>
    <message>
        <source>Show the widget as the design canvas draws it</source>
        <translation>Mostrar o widget como a tela de design o desenha</translation>
    </message>
    <message>
        <source>Show the canvas drawing</source>
        <translation>Mostrar o desenho da tela</translation>
    </message>
    <message>
        <source>As published</source>
        <translation>Como publicado</translation>
    </message>
    <message>
        <source>Show the published page itself, which plays</source>
        <translation>Mostrar a própria página publicada, que reproduz</translation>
    </message>
    <message>
        <source>Show the published page</source>
        <translation>Mostrar a página publicada</translation>
    </message>
    <message>
        <source>The published page cannot be shown: %1</source>
        <translation>A página publicada não pode ser mostrada: %1</translation>
    </message>
</context>
</TS>
