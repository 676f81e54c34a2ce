<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CColorGridPopup</name>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
</context>
<context>
    <name>CColorPicker</name>
    <message>
        <source>More Colors...</source>
        <translation>Autres couleurs...</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez entrer un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez entrer un nombre entier compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>CHelpPage</name>
    <message>
        <source>The manual cannot be found. It was looked for at %1.</source>
        <translation>Le manuel est introuvable. Il a été cherché à l’emplacement %1.</translation>
    </message>
    <message>
        <source>No program on this system opens the manual %1.</source>
        <translation>Aucun programme de ce système n’ouvre le manuel %1.</translation>
    </message>
</context>
<context>
    <name>CLabelsPage</name>
    <message>
        <source>Fill in labels for:</source>
        <translation>Remplir les libellés en :</translation>
    </message>
    <message>
        <source>Visitors&apos; language</source>
        <translation>Langue des visiteurs</translation>
    </message>
    <message>
        <source>&amp;Fill In</source>
        <translation>&amp;Remplir</translation>
    </message>
    <message>
        <source>Sets every visitor label to its text in the language chosen</source>
        <translation>Donne à chaque libellé destiné aux visiteurs son texte dans la langue choisie</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Fill In Labels</source>
        <translation>Remplir les libellés</translation>
    </message>
</context>
<context>
    <name>CListenerPage</name>
    <message>
        <source>Seconds skipped back</source>
        <translation>Secondes de recul</translation>
    </message>
    <message>
        <source>Seconds skipped forward</source>
        <translation>Secondes d’avance</translation>
    </message>
</context>
<context>
    <name>CPlumoraDlg</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation>&amp;Trier par</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titre</translation>
    </message>
    <message>
        <source>&amp;Artist</source>
        <translation>&amp;Artiste</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Durée</translation>
    </message>
    <message>
        <source>&amp;File Name</source>
        <translation>Nom du &amp;fichier</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Ouvrir le &amp;dossier parent</translation>
    </message>
    <message>
        <source>&amp;Copy Path</source>
        <translation>&amp;Copier le chemin</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Audio Files and Playlists</source>
        <translation>Fichiers audio et listes de lecture</translation>
    </message>
    <message>
        <source>E&amp;xport Playlist...</source>
        <translation>E&amp;xporter la liste de lecture...</translation>
    </message>
    <message>
        <source>M3U8 Playlists</source>
        <translation>Listes de lecture M3U8</translation>
    </message>
    <message>
        <source>M3U Playlists</source>
        <translation>Listes de lecture M3U</translation>
    </message>
    <message>
        <source>The playlist was not saved: %1</source>
        <translation>La liste de lecture n’a pas été enregistrée : %1</translation>
    </message>
    <message>
        <source>Edit Selected &amp;Tracks...</source>
        <translation>Modifier les &amp;pistes sélectionnées...</translation>
    </message>
    <message>
        <source>Remove M&amp;issing</source>
        <translation>Supprimer les &amp;manquantes</translation>
    </message>
    <message>
        <source>Edit Tracks</source>
        <translation>Modifier les pistes</translation>
    </message>
    <message>
        <source>The playlist holds %1 tracks; a page takes at most %2. Please remove some.</source>
        <translation>La liste de lecture contient %1 pistes ; une page en accepte au plus %2. Veuillez en supprimer.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>L&amp;oudness</source>
        <translation>&amp;Sonie</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Resize the sheet</source>
        <translation>Redimensionner la fenêtre</translation>
    </message>
    <message>
        <source>Divide the sheet</source>
        <translation>Partager la fenêtre</translation>
    </message>
</context>
<context>
    <name>CSettingsPage</name>
    <message>
        <source>Shadow offset x</source>
        <translation>Décalage de l’ombre x</translation>
    </message>
    <message>
        <source>Shadow offset y</source>
        <translation>Décalage de l’ombre y</translation>
    </message>
</context>
<context>
    <name>CTrackDlg</name>
    <message>
        <source>Audio Files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Browse for the audio file</source>
        <translation>Rechercher le fichier audio</translation>
    </message>
    <message>
        <source>Browse for the image</source>
        <translation>Rechercher l’image</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Émission</translation>
    </message>
    <message>
        <source>The %1 field cannot contain &quot;|&quot;: it separates the parts of a track. Please remove it.</source>
        <translation>Le champ « %1 » ne peut pas contenir « | » : ce caractère sépare les parties d’une piste. Veuillez le supprimer.</translation>
    </message>
    <message>
        <source>(mixed)</source>
        <translation>(divers)</translation>
    </message>
    <message>
        <source>The file carries no chapters and no lyrics.</source>
        <translation>Le fichier ne contient ni chapitres ni paroles.</translation>
    </message>
    <message>
        <source>Chapters: %1</source>
        <translation>Chapitres : %1</translation>
    </message>
    <message>
        <source>Lines of timed lyrics: %1</source>
        <translation>Lignes de paroles synchronisées : %1</translation>
    </message>
    <message>
        <source>Lines of lyrics: %1</source>
        <translation>Lignes de paroles : %1</translation>
    </message>
    <message>
        <source>Chapters and lyrics in the file:</source>
        <translation>Chapitres et paroles du fichier :</translation>
    </message>
    <message>
        <source>Chapters and lyrics</source>
        <translation>Chapitres et paroles</translation>
    </message>
    <message>
        <source>No audio file is named.</source>
        <translation>Aucun fichier audio n’est indiqué.</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Lecture du fichier...</translation>
    </message>
    <message>
        <source>A file on the web is not read here.</source>
        <translation>Un fichier sur le Web n’est pas lu ici.</translation>
    </message>
    <message>
        <source>The file cannot be read: the reader is missing.</source>
        <translation>Le fichier ne peut pas être lu : le programme de lecture est introuvable.</translation>
    </message>
    <message>
        <source>The file is not there.</source>
        <translation>Le fichier est introuvable.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Le fichier n’a pas pu être lu : %1</translation>
    </message>
</context>
<context>
    <name>ColorPreset</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Minuit</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphite</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Cramoisi</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Verre</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Labels</source>
        <translation>Libellés</translation>
    </message>
    <message>
        <source>Interface Labels</source>
        <translation>Libellés de l’interface</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Lecture :</translation>
    </message>
    <message>
        <source>Pause:</source>
        <translation>Pause :</translation>
    </message>
    <message>
        <source>Previous:</source>
        <translation>Précédent :</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Suivant :</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Répéter :</translation>
    </message>
    <message>
        <source>Randomize:</source>
        <translation>Aléatoire :</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Default volume:</source>
        <translation>Volume initial :</translation>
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
        <translation>&amp;Définir...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Re&amp;move All</source>
        <translation>&amp;Tout supprimer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>Ajouter des &amp;fichiers...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Ajouter un d&amp;ossier...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Font name:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Taille de police :</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>Épaisseur de bordure :</translation>
    </message>
    <message>
        <source>Cover size:</source>
        <translation>Taille de la pochette :</translation>
    </message>
    <message>
        <source>Cover radius:</source>
        <translation>Arrondi de la pochette :</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Marge intérieure :</translation>
    </message>
    <message>
        <source>Border radius:</source>
        <translation>Arrondi des coins :</translation>
    </message>
    <message>
        <source>Progress and Volume</source>
        <translation>Progression et volume</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Barre :</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Active :</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espacement :</translation>
    </message>
    <message>
        <source>Accent:</source>
        <translation>Accent :</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accent</translation>
    </message>
    <message>
        <source>Song Info</source>
        <translation>Infos du morceau</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Padding horizontal:</source>
        <translation>Marge horizontale :</translation>
    </message>
    <message>
        <source>Padding vertical:</source>
        <translation>Marge verticale :</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Arrondi :</translation>
    </message>
    <message>
        <source>Box Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>Ombre :</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Opacité :</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Flou :</translation>
    </message>
    <message>
        <source>Visible UI</source>
        <translation>Éléments visibles</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Émission :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Waveform progress: the bar drawn as the track&apos;s sound</source>
        <translation>Progression en forme d&apos;onde : la barre dessinée d&apos;après le son du morceau</translation>
    </message>
    <message>
        <source>Even loudness: every track as loud as the quietest</source>
        <translation>Volume homogène : chaque morceau aussi fort que le plus faible</translation>
    </message>
    <message>
        <source>Chapters: marks and a list</source>
        <translation>Chapitres : repères et liste</translation>
    </message>
    <message>
        <source>Lyrics: a panel that follows</source>
        <translation>Paroles : un panneau qui suit</translation>
    </message>
    <message>
        <source>Chapter and Lyrics Labels</source>
        <translation>Libellés des chapitres et des paroles</translation>
    </message>
    <message>
        <source>Chapters:</source>
        <translation>Chapitres :</translation>
    </message>
    <message>
        <source>Lyrics:</source>
        <translation>Paroles :</translation>
    </message>
    <message>
        <source>Listener</source>
        <translation>Auditeur</translation>
    </message>
    <message>
        <source>Controls Shown</source>
        <translation>Commandes affichées</translation>
    </message>
    <message>
        <source>&amp;Speed control: 0.75 to 2 times</source>
        <translation>&amp;Vitesse : de 0,75 à 2 fois</translation>
    </message>
    <message>
        <source>Sk&amp;ip buttons</source>
        <translation>Boutons de &amp;saut</translation>
    </message>
    <message>
        <source>&amp;Back:</source>
        <translation>&amp;Reculer :</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;Forward:</source>
        <translation>&amp;Avancer :</translation>
    </message>
    <message>
        <source>&amp;Download links in the list</source>
        <translation>Liens de &amp;téléchargement dans la liste</translation>
    </message>
    <message>
        <source>Track &amp;lengths and their total in the list</source>
        <translation>&amp;Durées des pistes et leur total dans la liste</translation>
    </message>
    <message>
        <source>Remembered for Each Listener</source>
        <translation>Mémorisé pour chaque auditeur</translation>
    </message>
    <message>
        <source>&amp;Volume, mute and speed</source>
        <translation>Vo&amp;lume, silence et vitesse</translation>
    </message>
    <message>
        <source>&amp;Position in long tracks</source>
        <translation>&amp;Position dans les longues pistes</translation>
    </message>
    <message>
        <source>&amp;Continue playing on the site&apos;s next page</source>
        <translation>&amp;Continuer la lecture sur la page suivante du site</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>&amp;Keys on the focused player: Space, K, J, L, arrows, M, 0 to 9</source>
        <translation>Touc&amp;hes sur le lecteur actif : Espace, K, J, L, flèches, M, 0 à 9</translation>
    </message>
    <message>
        <source>Labels of These Controls</source>
        <translation>Libellés de ces commandes</translation>
    </message>
    <message>
        <source>Sp&amp;eed:</source>
        <translation>V&amp;itesse :</translation>
    </message>
    <message>
        <source>Skip b&amp;ack:</source>
        <translation>Sa&amp;ut arrière :</translation>
    </message>
    <message>
        <source>Skip forwa&amp;rd:</source>
        <translation>Saut ava&amp;nt :</translation>
    </message>
    <message>
        <source>Res&amp;ume:</source>
        <translation>Repr&amp;endre :</translation>
    </message>
    <message>
        <source>&amp;Mute:</source>
        <translation>&amp;Muet :</translation>
    </message>
    <message>
        <source>Do&amp;wnload:</source>
        <translation>Téléchar&amp;ger :</translation>
    </message>
    <message>
        <source>&amp;Tracks:</source>
        <translation>Nom&amp;bre de pistes :</translation>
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
        <translation>Noir</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Bleu nuit</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet pourpre</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brun</translation>
    </message>
    <message>
        <source>Rosy Brown</source>
        <translation>Brun rosé</translation>
    </message>
    <message>
        <source>Dark Khaki</source>
        <translation>Kaki foncé</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Vert marin</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>Gris ardoise</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Cyan foncé</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>Rose profond</translation>
    </message>
    <message>
        <source>Medium Violet Red</source>
        <translation>Rouge violet moyen</translation>
    </message>
    <message>
        <source>Dark Slate Gray</source>
        <translation>Gris ardoise foncé</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Dark Slate Blue</source>
        <translation>Bleu ardoise foncé</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Magenta foncé</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Firebrick</source>
        <translation>Rouge brique</translation>
    </message>
    <message>
        <source>Burly Wood</source>
        <translation>Bois dur</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>Kaki</translation>
    </message>
    <message>
        <source>Medium Sea Green</source>
        <translation>Vert marin moyen</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Light Slate Gray</source>
        <translation>Gris ardoise clair</translation>
    </message>
    <message>
        <source>Light Sea Green</source>
        <translation>Vert marin clair</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>Rose vif</translation>
    </message>
    <message>
        <source>Pale Violet Red</source>
        <translation>Rouge violet pâle</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Gris mat</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>Bleu ardoise</translation>
    </message>
    <message>
        <source>Blue Violet</source>
        <translation>Bleu violet</translation>
    </message>
    <message>
        <source>Saddle Brown</source>
        <translation>Brun cuir</translation>
    </message>
    <message>
        <source>Indian Red</source>
        <translation>Rouge indien</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Blé</translation>
    </message>
    <message>
        <source>Pale Goldenrod</source>
        <translation>Jaune paille pâle</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Dark Olive Green</source>
        <translation>Vert olive foncé</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>Bleu pétrole</translation>
    </message>
    <message>
        <source>Dark Turquoise</source>
        <translation>Turquoise foncé</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Light Coral</source>
        <translation>Corail clair</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Medium Blue</source>
        <translation>Bleu moyen</translation>
    </message>
    <message>
        <source>Medium Slate Blue</source>
        <translation>Bleu ardoise moyen</translation>
    </message>
    <message>
        <source>Dark Violet</source>
        <translation>Violet foncé</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Terre de Sienne</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Cramoisi</translation>
    </message>
    <message>
        <source>Navajo White</source>
        <translation>Blanc navajo</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Jaune clair</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>Bleu acier</translation>
    </message>
    <message>
        <source>Medium Aquamarine</source>
        <translation>Aigue-marine moyen</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Salmon</source>
        <translation>Saumon foncé</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Medium Purple</source>
        <translation>Pourpre moyen</translation>
    </message>
    <message>
        <source>Dark Orchid</source>
        <translation>Orchidée foncé</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Chocolat</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Peach Puff</source>
        <translation>Pêche</translation>
    </message>
    <message>
        <source>Light Goldenrod Yellow</source>
        <translation>Jaune paille clair</translation>
    </message>
    <message>
        <source>Pale Green</source>
        <translation>Vert pâle</translation>
    </message>
    <message>
        <source>Olive Drab</source>
        <translation>Vert olive terne</translation>
    </message>
    <message>
        <source>Cornflower Blue</source>
        <translation>Bleu bleuet</translation>
    </message>
    <message>
        <source>Medium Turquoise</source>
        <translation>Turquoise moyen</translation>
    </message>
    <message>
        <source>Light Pink</source>
        <translation>Rose clair</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Tanné</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>Chardon</translation>
    </message>
    <message>
        <source>Medium Orchid</source>
        <translation>Orchidée moyen</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Pérou</translation>
    </message>
    <message>
        <source>Orange Red</source>
        <translation>Rouge orangé</translation>
    </message>
    <message>
        <source>Moccasin</source>
        <translation>Mocassin</translation>
    </message>
    <message>
        <source>Lemon Chiffon</source>
        <translation>Mousseline citron</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>Vert printemps</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Light Steel Blue</source>
        <translation>Bleu acier clair</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Misty Rose</source>
        <translation>Rose brumeux</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>Bleu toile</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidée</translation>
    </message>
    <message>
        <source>Dark Goldenrod</source>
        <translation>Jaune paille foncé</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Bisque</source>
        <translation>Bisque</translation>
    </message>
    <message>
        <source>Old Lace</source>
        <translation>Dentelle ancienne</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Vert forêt</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aigue-marine</translation>
    </message>
    <message>
        <source>Papaya Whip</source>
        <translation>Crème de papaye</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>Gainsboro</translation>
    </message>
    <message>
        <source>Deep Sky Blue</source>
        <translation>Bleu ciel profond</translation>
    </message>
    <message>
        <source>Alice Blue</source>
        <translation>Bleu Alice</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>Jaune paille</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corail</translation>
    </message>
    <message>
        <source>Blanched Almond</source>
        <translation>Amande blanchie</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Lin</translation>
    </message>
    <message>
        <source>Lawn Green</source>
        <translation>Vert prairie</translation>
    </message>
    <message>
        <source>Dark Sea Green</source>
        <translation>Vert marin foncé</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>Bleu poudre</translation>
    </message>
    <message>
        <source>Pale Turquoise</source>
        <translation>Turquoise pâle</translation>
    </message>
    <message>
        <source>Lavender Blush</source>
        <translation>Lavande rosée</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>Blanc fumée</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>Bleu ciel clair</translation>
    </message>
    <message>
        <source>Honeydew</source>
        <translation>Miellat</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Orange foncé</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Saumon</translation>
    </message>
    <message>
        <source>Cornsilk</source>
        <translation>Soie de maïs</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>Chartreuse</translation>
    </message>
    <message>
        <source>Yellow Green</source>
        <translation>Vert jaune</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Cyan clair</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Floral White</source>
        <translation>Blanc floral</translation>
    </message>
    <message>
        <source>Antique White</source>
        <translation>Blanc antique</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Mint Cream</source>
        <translation>Crème de menthe</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Sandy Brown</source>
        <translation>Brun sable</translation>
    </message>
    <message>
        <source>Light Salmon</source>
        <translation>Saumon clair</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Ghost White</source>
        <translation>Blanc spectral</translation>
    </message>
    <message>
        <source>Green Yellow</source>
        <translation>Jaune vert</translation>
    </message>
    <message>
        <source>Medium Spring Green</source>
        <translation>Vert printemps moyen</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>Azur</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Ivoire</translation>
    </message>
    <message>
        <source>Sea Shell</source>
        <translation>Coquillage</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Published page</source>
        <translation>Page publiée</translation>
    </message>
</context>
<context>
    <name>TrackDetails</name>
    <message>
        <source>The file is missing</source>
        <translation>Le fichier est introuvable</translation>
    </message>
</context>
<context>
    <name>TrackFileDialogs</name>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
</context>
<context>
    <name>TrackListEditor</name>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Add Tracks</source>
        <translation>Ajouter des pistes</translation>
    </message>
    <message>
        <source>The tracks cannot be read: the reader is missing (%1).</source>
        <translation>Les pistes ne peuvent pas être lues : le programme de lecture est absent (%1).</translation>
    </message>
    <message>
        <source>Adding tracks...</source>
        <translation>Ajout des pistes...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Plumora</source>
        <translation>Plumora</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>Ce fichier n’a pas été ajouté :</translation>
    </message>
    <message>
        <source>These %1 files were not added:</source>
        <translation>Ces %1 fichiers n’ont pas été ajoutés :</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>et %1 de plus.</translation>
    </message>
    <message>
        <source>One track was added without its cover: %1.</source>
        <translation>Une piste a été ajoutée sans sa pochette : %1.</translation>
    </message>
    <message>
        <source>%1 tracks were added without their covers: %2.</source>
        <translation>%1 pistes ont été ajoutées sans leur pochette : %2.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>This track is in the list already.</source>
        <translation>Cette piste figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>%1 of these %2 tracks are in the list already.</source>
        <translation>%1 de ces %2 pistes figurent déjà dans la liste.</translation>
    </message>
    <message>
        <source>Add &amp;All</source>
        <translation>&amp;Tout ajouter</translation>
    </message>
    <message>
        <source>Add Only &amp;New</source>
        <translation>Ajouter les &amp;nouvelles seulement</translation>
    </message>
    <message>
        <source>Remove Missing</source>
        <translation>Supprimer les manquantes</translation>
    </message>
</context>
<context>
    <name>TrackListFilter</name>
    <message>
        <source>1 track</source>
        <translation>1 piste</translation>
    </message>
    <message>
        <source>%1 tracks</source>
        <translation>%1 pistes</translation>
    </message>
    <message>
        <source>Filter by title, artist or file</source>
        <translation>Filtrer par titre, artiste ou fichier</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Playlist status</source>
        <translation>État de la liste de lecture</translation>
    </message>
    <message>
        <source>%1 of %2 match</source>
        <translation>%1 sur %2 correspondent</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionnées</translation>
    </message>
</context>
<context>
    <name>TrackListHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>TrackRow</name>
    <message>
        <source>The file is missing</source>
        <translation>Le fichier est introuvable</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>chapitres</translation>
    </message>
    <message>
        <source>timed lyrics</source>
        <translation>paroles synchronisées</translation>
    </message>
    <message>
        <source>lyrics</source>
        <translation>paroles</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencieux</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Non lu</translation>
    </message>
    <message>
        <source>%1, true peak %2 dBTP</source>
        <translation>%1, crête réelle %2 dBTP</translation>
    </message>
    <message>
        <source>The sound could not be read: %1</source>
        <translation>Le son n’a pas pu être lu : %1</translation>
    </message>
</context>
<context>
    <name>UpDownControl</name>
    <message>
        <source>Up</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>ui::PreviewPane</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The player as the page will show it, with the values set now</source>
        <translation>Le lecteur tel que la page l’affichera, avec les valeurs actuelles</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Scale the preview to fit the pane</source>
        <translation>Ajuster l’aperçu au volet</translation>
    </message>
    <message>
        <source>Fit the preview</source>
        <translation>Ajuster l’aperçu</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Show the preview at its actual size</source>
        <translation>Afficher l’aperçu à sa taille réelle</translation>
    </message>
    <message>
        <source>Preview at actual size</source>
        <translation>Aperçu à la taille réelle</translation>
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
        <translation>Canevas</translation>
    </message>
    <message>
        <source>Show the widget as the design canvas draws it</source>
        <translation>Afficher le widget tel que le canevas de conception le dessine</translation>
    </message>
    <message>
        <source>Show the canvas drawing</source>
        <translation>Afficher le dessin du canevas</translation>
    </message>
    <message>
        <source>As published</source>
        <translation>Tel que publié</translation>
    </message>
    <message>
        <source>Show the published page itself, which plays</source>
        <translation>Afficher la page publiée elle-même, qui joue</translation>
    </message>
    <message>
        <source>Show the published page</source>
        <translation>Afficher la page publiée</translation>
    </message>
    <message>
        <source>The published page cannot be shown: %1</source>
        <translation>La page publiée ne peut pas être affichée : %1</translation>
    </message>
</context>
</TS>
