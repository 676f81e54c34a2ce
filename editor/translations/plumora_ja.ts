<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CColorGridPopup</name>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>CColorPicker</name>
    <message>
        <source>More Colors...</source>
        <translation>その他の色...</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>CHelpPage</name>
    <message>
        <source>The manual cannot be found. It was looked for at %1.</source>
        <translation>マニュアルが見つかりません。%1 を探しました。</translation>
    </message>
    <message>
        <source>No program on this system opens the manual %1.</source>
        <translation>マニュアル %1 を開くプログラムがこのシステムにありません。</translation>
    </message>
</context>
<context>
    <name>CLabelsPage</name>
    <message>
        <source>Fill in labels for:</source>
        <translation>ラベルの言語:</translation>
    </message>
    <message>
        <source>Visitors&apos; language</source>
        <translation>訪問者の言語</translation>
    </message>
    <message>
        <source>&amp;Fill In</source>
        <translation>入力(&amp;F)</translation>
    </message>
    <message>
        <source>Sets every visitor label to its text in the language chosen</source>
        <translation>訪問者向けのすべてのラベルを、選んだ言語の文字列にします</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Fill In Labels</source>
        <translation>ラベルの入力</translation>
    </message>
</context>
<context>
    <name>CListenerPage</name>
    <message>
        <source>Seconds skipped back</source>
        <translation>戻る秒数</translation>
    </message>
    <message>
        <source>Seconds skipped forward</source>
        <translation>進む秒数</translation>
    </message>
</context>
<context>
    <name>CPlumoraDlg</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>編集(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation>並べ替え(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>タイトル(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Artist</source>
        <translation>アーティスト(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>長さ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;File Name</source>
        <translation>ファイル名(&amp;F)</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>保存先のフォルダーを開く(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Copy Path</source>
        <translation>パスのコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Audio Files and Playlists</source>
        <translation>オーディオ ファイルとプレイリスト</translation>
    </message>
    <message>
        <source>E&amp;xport Playlist...</source>
        <translation>プレイリストのエクスポート(&amp;X)...</translation>
    </message>
    <message>
        <source>M3U8 Playlists</source>
        <translation>M3U8 プレイリスト</translation>
    </message>
    <message>
        <source>M3U Playlists</source>
        <translation>M3U プレイリスト</translation>
    </message>
    <message>
        <source>The playlist was not saved: %1</source>
        <translation>プレイリストは保存されませんでした: %1</translation>
    </message>
    <message>
        <source>Edit Selected &amp;Tracks...</source>
        <translation>選択したトラックの編集(&amp;T)...</translation>
    </message>
    <message>
        <source>Remove M&amp;issing</source>
        <translation>見つからないものを削除(&amp;I)</translation>
    </message>
    <message>
        <source>Edit Tracks</source>
        <translation>トラックの編集</translation>
    </message>
    <message>
        <source>The playlist holds %1 tracks; a page takes at most %2. Please remove some.</source>
        <translation>プレイリストには %1 個のトラックがありますが、1 ページに入るのは最大 %2 個です。いくつか削除してください。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>L&amp;oudness</source>
        <translation>ラウドネス(&amp;O)</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Resize the sheet</source>
        <translation>ウィンドウのサイズを変更</translation>
    </message>
    <message>
        <source>Divide the sheet</source>
        <translation>ウィンドウの分割</translation>
    </message>
</context>
<context>
    <name>CSettingsPage</name>
    <message>
        <source>Shadow offset x</source>
        <translation>影のオフセット x</translation>
    </message>
    <message>
        <source>Shadow offset y</source>
        <translation>影のオフセット y</translation>
    </message>
</context>
<context>
    <name>CTrackDlg</name>
    <message>
        <source>Audio Files</source>
        <translation>オーディオ ファイル</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Browse for the audio file</source>
        <translation>オーディオ ファイルを参照</translation>
    </message>
    <message>
        <source>Browse for the image</source>
        <translation>画像を参照</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>番組</translation>
    </message>
    <message>
        <source>The %1 field cannot contain &quot;|&quot;: it separates the parts of a track. Please remove it.</source>
        <translation>[%1] フィールドに「|」は使えません。トラックの各部分の区切りに使われます。削除してください。</translation>
    </message>
    <message>
        <source>(mixed)</source>
        <translation>(混在)</translation>
    </message>
    <message>
        <source>The file carries no chapters and no lyrics.</source>
        <translation>このファイルにはチャプターも歌詞もありません。</translation>
    </message>
    <message>
        <source>Chapters: %1</source>
        <translation>チャプター: %1</translation>
    </message>
    <message>
        <source>Lines of timed lyrics: %1</source>
        <translation>同期歌詞の行数: %1</translation>
    </message>
    <message>
        <source>Lines of lyrics: %1</source>
        <translation>歌詞の行数: %1</translation>
    </message>
    <message>
        <source>Chapters and lyrics in the file:</source>
        <translation>ファイル内のチャプターと歌詞:</translation>
    </message>
    <message>
        <source>Chapters and lyrics</source>
        <translation>チャプターと歌詞</translation>
    </message>
    <message>
        <source>No audio file is named.</source>
        <translation>オーディオファイルが指定されていません。</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>ファイルを読み込んでいます...</translation>
    </message>
    <message>
        <source>A file on the web is not read here.</source>
        <translation>Web 上のファイルはここでは読み込みません。</translation>
    </message>
    <message>
        <source>The file cannot be read: the reader is missing.</source>
        <translation>ファイルを読み込めません: 読み込みプログラムが見つかりません。</translation>
    </message>
    <message>
        <source>The file is not there.</source>
        <translation>ファイルがありません。</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>ファイルを読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ColorPreset</name>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>ミッドナイト</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>グラファイト</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>クリムゾン</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>グラス</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Labels</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Interface Labels</source>
        <translation>操作部のラベル</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>再生:</translation>
    </message>
    <message>
        <source>Pause:</source>
        <translation>一時停止:</translation>
    </message>
    <message>
        <source>Previous:</source>
        <translation>前へ:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>次へ:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>リピート:</translation>
    </message>
    <message>
        <source>Randomize:</source>
        <translation>シャッフル:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>再生位置:</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Default volume:</source>
        <translation>初期音量:</translation>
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
        <translation>設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>編集(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;move All</source>
        <translation>すべて削除(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>ファイルの追加(&amp;F)...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>フォルダーの追加(&amp;O)...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Font name:</source>
        <translation>フォント名:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>フォント サイズ:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>枠線の幅:</translation>
    </message>
    <message>
        <source>Cover size:</source>
        <translation>カバーのサイズ:</translation>
    </message>
    <message>
        <source>Cover radius:</source>
        <translation>カバーの角の半径:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>余白:</translation>
    </message>
    <message>
        <source>Border radius:</source>
        <translation>角の半径:</translation>
    </message>
    <message>
        <source>Progress and Volume</source>
        <translation>再生位置と音量</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>バー:</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>バー</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>再生済み:</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>再生済み</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>Accent:</source>
        <translation>アクセント:</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>アクセント</translation>
    </message>
    <message>
        <source>Song Info</source>
        <translation>曲の情報</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Padding horizontal:</source>
        <translation>左右の余白:</translation>
    </message>
    <message>
        <source>Padding vertical:</source>
        <translation>上下の余白:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半径:</translation>
    </message>
    <message>
        <source>Box Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>影:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>オフセット:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>不透明度:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>ぼかし:</translation>
    </message>
    <message>
        <source>Visible UI</source>
        <translation>表示する要素</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>再生時間</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>リピート</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>縁</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>画像:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>番組:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Waveform progress: the bar drawn as the track&apos;s sound</source>
        <translation>波形の進行状況: トラックの音の形でバーを描く</translation>
    </message>
    <message>
        <source>Even loudness: every track as loud as the quietest</source>
        <translation>音量の均一化: すべてのトラックを最も小さい音量に揃える</translation>
    </message>
    <message>
        <source>Chapters: marks and a list</source>
        <translation>チャプター: マークと一覧</translation>
    </message>
    <message>
        <source>Lyrics: a panel that follows</source>
        <translation>歌詞: 再生に合わせて表示</translation>
    </message>
    <message>
        <source>Chapter and Lyrics Labels</source>
        <translation>チャプターと歌詞のラベル</translation>
    </message>
    <message>
        <source>Chapters:</source>
        <translation>チャプター:</translation>
    </message>
    <message>
        <source>Lyrics:</source>
        <translation>歌詞:</translation>
    </message>
    <message>
        <source>Listener</source>
        <translation>リスナー</translation>
    </message>
    <message>
        <source>Controls Shown</source>
        <translation>表示するコントロール</translation>
    </message>
    <message>
        <source>&amp;Speed control: 0.75 to 2 times</source>
        <translation>再生速度: 0.75～2倍(&amp;S)</translation>
    </message>
    <message>
        <source>Sk&amp;ip buttons</source>
        <translation>スキップボタン(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Back:</source>
        <translation>戻る(&amp;B):</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>&amp;Forward:</source>
        <translation>進む(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Download links in the list</source>
        <translation>リストにダウンロードリンク(&amp;D)</translation>
    </message>
    <message>
        <source>Track &amp;lengths and their total in the list</source>
        <translation>リストに曲の長さと合計(&amp;L)</translation>
    </message>
    <message>
        <source>Remembered for Each Listener</source>
        <translation>リスナーごとに記憶</translation>
    </message>
    <message>
        <source>&amp;Volume, mute and speed</source>
        <translation>音量・ミュート・速度(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Position in long tracks</source>
        <translation>長い曲の再生位置(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Continue playing on the site&apos;s next page</source>
        <translation>サイトの次のページで再生を続ける(&amp;C)</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>&amp;Keys on the focused player: Space, K, J, L, arrows, M, 0 to 9</source>
        <translation>フォーカスのあるプレーヤーのキー: Space、K、J、L、矢印、M、0～9(&amp;K)</translation>
    </message>
    <message>
        <source>Labels of These Controls</source>
        <translation>これらのコントロールのラベル</translation>
    </message>
    <message>
        <source>Sp&amp;eed:</source>
        <translation>再生速度(&amp;E):</translation>
    </message>
    <message>
        <source>Skip b&amp;ack:</source>
        <translation>スキップ（戻る）(&amp;A):</translation>
    </message>
    <message>
        <source>Skip forwa&amp;rd:</source>
        <translation>スキップ（進む）(&amp;R):</translation>
    </message>
    <message>
        <source>Res&amp;ume:</source>
        <translation>再開(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Mute:</source>
        <translation>ミュート(&amp;M):</translation>
    </message>
    <message>
        <source>Do&amp;wnload:</source>
        <translation>ダウンロード(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Tracks:</source>
        <translation>曲数(&amp;T):</translation>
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
        <translation>黒</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>ミッドナイトブルー</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>インディゴ</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>マルーン</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>茶</translation>
    </message>
    <message>
        <source>Rosy Brown</source>
        <translation>ロージーブラウン</translation>
    </message>
    <message>
        <source>Dark Khaki</source>
        <translation>ダークカーキ</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>シーグリーン</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>ダークグリーン</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>スレートグレー</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>ダークシアン</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>ディープピンク</translation>
    </message>
    <message>
        <source>Medium Violet Red</source>
        <translation>ミディアムバイオレットレッド</translation>
    </message>
    <message>
        <source>Dark Slate Gray</source>
        <translation>ダークスレートグレー</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>ネイビー</translation>
    </message>
    <message>
        <source>Dark Slate Blue</source>
        <translation>ダークスレートブルー</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>ダークマゼンタ</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>ダークレッド</translation>
    </message>
    <message>
        <source>Firebrick</source>
        <translation>ファイアブリック</translation>
    </message>
    <message>
        <source>Burly Wood</source>
        <translation>バーリーウッド</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>カーキ</translation>
    </message>
    <message>
        <source>Medium Sea Green</source>
        <translation>ミディアムシーグリーン</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>ティール</translation>
    </message>
    <message>
        <source>Light Slate Gray</source>
        <translation>ライトスレートグレー</translation>
    </message>
    <message>
        <source>Light Sea Green</source>
        <translation>ライトシーグリーン</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>ホットピンク</translation>
    </message>
    <message>
        <source>Pale Violet Red</source>
        <translation>ペールバイオレットレッド</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>ディムグレー</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>ダークブルー</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>スレートブルー</translation>
    </message>
    <message>
        <source>Blue Violet</source>
        <translation>ブルーバイオレット</translation>
    </message>
    <message>
        <source>Saddle Brown</source>
        <translation>サドルブラウン</translation>
    </message>
    <message>
        <source>Indian Red</source>
        <translation>インディアンレッド</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>ウィート</translation>
    </message>
    <message>
        <source>Pale Goldenrod</source>
        <translation>ペールゴールデンロッド</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>ライムグリーン</translation>
    </message>
    <message>
        <source>Dark Olive Green</source>
        <translation>ダークオリーブグリーン</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>カデットブルー</translation>
    </message>
    <message>
        <source>Dark Turquoise</source>
        <translation>ダークターコイズ</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>フクシア</translation>
    </message>
    <message>
        <source>Light Coral</source>
        <translation>ライトコーラル</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Medium Blue</source>
        <translation>ミディアムブルー</translation>
    </message>
    <message>
        <source>Medium Slate Blue</source>
        <translation>ミディアムスレートブルー</translation>
    </message>
    <message>
        <source>Dark Violet</source>
        <translation>ダークバイオレット</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>シエナ</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>クリムゾン</translation>
    </message>
    <message>
        <source>Navajo White</source>
        <translation>ナバホホワイト</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>ライトイエロー</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>ライトグリーン</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>スチールブルー</translation>
    </message>
    <message>
        <source>Medium Aquamarine</source>
        <translation>ミディアムアクアマリン</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Dark Salmon</source>
        <translation>ダークサーモン</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>ダークグレー</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Medium Purple</source>
        <translation>ミディアムパープル</translation>
    </message>
    <message>
        <source>Dark Orchid</source>
        <translation>ダークオーキッド</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>チョコレート</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Peach Puff</source>
        <translation>ピーチパフ</translation>
    </message>
    <message>
        <source>Light Goldenrod Yellow</source>
        <translation>ライトゴールデンロッドイエロー</translation>
    </message>
    <message>
        <source>Pale Green</source>
        <translation>ペールグリーン</translation>
    </message>
    <message>
        <source>Olive Drab</source>
        <translation>オリーブドラブ</translation>
    </message>
    <message>
        <source>Cornflower Blue</source>
        <translation>コーンフラワーブルー</translation>
    </message>
    <message>
        <source>Medium Turquoise</source>
        <translation>ミディアムターコイズ</translation>
    </message>
    <message>
        <source>Light Pink</source>
        <translation>ライトピンク</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>タン</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>シルバー</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>ロイヤルブルー</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>シスル</translation>
    </message>
    <message>
        <source>Medium Orchid</source>
        <translation>ミディアムオーキッド</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>ペルー</translation>
    </message>
    <message>
        <source>Orange Red</source>
        <translation>オレンジレッド</translation>
    </message>
    <message>
        <source>Moccasin</source>
        <translation>モカシン</translation>
    </message>
    <message>
        <source>Lemon Chiffon</source>
        <translation>レモンシフォン</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>スプリンググリーン</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Light Steel Blue</source>
        <translation>ライトスチールブルー</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>ターコイズ</translation>
    </message>
    <message>
        <source>Misty Rose</source>
        <translation>ミスティローズ</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>ライトグレー</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>ドジャーブルー</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>ラベンダー</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>オーキッド</translation>
    </message>
    <message>
        <source>Dark Goldenrod</source>
        <translation>ダークゴールデンロッド</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>トマト</translation>
    </message>
    <message>
        <source>Bisque</source>
        <translation>ビスク</translation>
    </message>
    <message>
        <source>Old Lace</source>
        <translation>オールドレース</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>フォレストグリーン</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>ライトブルー</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>アクアマリン</translation>
    </message>
    <message>
        <source>Papaya Whip</source>
        <translation>パパイヤホイップ</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>ゲインズボロ</translation>
    </message>
    <message>
        <source>Deep Sky Blue</source>
        <translation>ディープスカイブルー</translation>
    </message>
    <message>
        <source>Alice Blue</source>
        <translation>アリスブルー</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>バイオレット</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>ゴールデンロッド</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>コーラル</translation>
    </message>
    <message>
        <source>Blanched Almond</source>
        <translation>ブランチドアーモンド</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>リネン</translation>
    </message>
    <message>
        <source>Lawn Green</source>
        <translation>ローングリーン</translation>
    </message>
    <message>
        <source>Dark Sea Green</source>
        <translation>ダークシーグリーン</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>パウダーブルー</translation>
    </message>
    <message>
        <source>Pale Turquoise</source>
        <translation>ペールターコイズ</translation>
    </message>
    <message>
        <source>Lavender Blush</source>
        <translation>ラベンダーブラッシュ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>ホワイトスモーク</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>ライトスカイブルー</translation>
    </message>
    <message>
        <source>Honeydew</source>
        <translation>ハニーデュー</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>プラム</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>ダークオレンジ</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>サーモン</translation>
    </message>
    <message>
        <source>Cornsilk</source>
        <translation>コーンシルク</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>スノー</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>シャルトルーズ</translation>
    </message>
    <message>
        <source>Yellow Green</source>
        <translation>イエローグリーン</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>ライトシアン</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>アクア</translation>
    </message>
    <message>
        <source>Floral White</source>
        <translation>フローラルホワイト</translation>
    </message>
    <message>
        <source>Antique White</source>
        <translation>アンティークホワイト</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>スカイブルー</translation>
    </message>
    <message>
        <source>Mint Cream</source>
        <translation>ミントクリーム</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Sandy Brown</source>
        <translation>サンディブラウン</translation>
    </message>
    <message>
        <source>Light Salmon</source>
        <translation>ライトサーモン</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>ベージュ</translation>
    </message>
    <message>
        <source>Ghost White</source>
        <translation>ゴーストホワイト</translation>
    </message>
    <message>
        <source>Green Yellow</source>
        <translation>グリーンイエロー</translation>
    </message>
    <message>
        <source>Medium Spring Green</source>
        <translation>ミディアムスプリンググリーン</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>アジュール</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>アイボリー</translation>
    </message>
    <message>
        <source>Sea Shell</source>
        <translation>シーシェル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Published page</source>
        <translation>公開されたページ</translation>
    </message>
</context>
<context>
    <name>TrackDetails</name>
    <message>
        <source>The file is missing</source>
        <translation>ファイルが見つかりません</translation>
    </message>
</context>
<context>
    <name>TrackFileDialogs</name>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーの追加</translation>
    </message>
</context>
<context>
    <name>TrackListEditor</name>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Add Tracks</source>
        <translation>トラックの追加</translation>
    </message>
    <message>
        <source>The tracks cannot be read: the reader is missing (%1).</source>
        <translation>トラックを読み込めません。読み込みプログラムが見つかりません (%1)。</translation>
    </message>
    <message>
        <source>Adding tracks...</source>
        <translation>トラックを追加しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Plumora</source>
        <translation>Plumora</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>次のファイルは追加されませんでした:</translation>
    </message>
    <message>
        <source>These %1 files were not added:</source>
        <translation>次の %1 個のファイルは追加されませんでした:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>ほか %1 個。</translation>
    </message>
    <message>
        <source>One track was added without its cover: %1.</source>
        <translation>1 つのトラックがカバーなしで追加されました: %1。</translation>
    </message>
    <message>
        <source>%1 tracks were added without their covers: %2.</source>
        <translation>%1 個のトラックがカバーなしで追加されました: %2。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>This track is in the list already.</source>
        <translation>このトラックは既にリストにあります。</translation>
    </message>
    <message>
        <source>%1 of these %2 tracks are in the list already.</source>
        <translation>これらの %2 個のトラックのうち %1 個は既にリストにあります。</translation>
    </message>
    <message>
        <source>Add &amp;All</source>
        <translation>すべて追加(&amp;A)</translation>
    </message>
    <message>
        <source>Add Only &amp;New</source>
        <translation>新しいものだけ追加(&amp;N)</translation>
    </message>
    <message>
        <source>Remove Missing</source>
        <translation>見つからないものを削除</translation>
    </message>
</context>
<context>
    <name>TrackListFilter</name>
    <message>
        <source>1 track</source>
        <translation>1 トラック</translation>
    </message>
    <message>
        <source>%1 tracks</source>
        <translation>%1 トラック</translation>
    </message>
    <message>
        <source>Filter by title, artist or file</source>
        <translation>タイトル、アーティスト、ファイルで絞り込み</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Playlist status</source>
        <translation>プレイリストの状態</translation>
    </message>
    <message>
        <source>%1 of %2 match</source>
        <translation>%2 個中 %1 個が一致</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 個を選択</translation>
    </message>
</context>
<context>
    <name>TrackListHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
</context>
<context>
    <name>TrackRow</name>
    <message>
        <source>The file is missing</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <source>timed lyrics</source>
        <translation>同期歌詞</translation>
    </message>
    <message>
        <source>lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>無音</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>%1, true peak %2 dBTP</source>
        <translation>%1、トゥルーピーク %2 dBTP</translation>
    </message>
    <message>
        <source>The sound could not be read: %1</source>
        <translation>サウンドを読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>UpDownControl</name>
    <message>
        <source>Up</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>減らす</translation>
    </message>
</context>
<context>
    <name>ui::PreviewPane</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>The player as the page will show it, with the values set now</source>
        <translation>現在の設定値で、ページに表示されるとおりのプレーヤー</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>合わせる</translation>
    </message>
    <message>
        <source>Scale the preview to fit the pane</source>
        <translation>プレビューをウィンドウに合わせて拡大縮小</translation>
    </message>
    <message>
        <source>Fit the preview</source>
        <translation>プレビューを合わせる</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Show the preview at its actual size</source>
        <translation>プレビューを実際のサイズで表示</translation>
    </message>
    <message>
        <source>Preview at actual size</source>
        <translation>実際のサイズのプレビュー</translation>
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
        <translation>キャンバス</translation>
    </message>
    <message>
        <source>Show the widget as the design canvas draws it</source>
        <translation>デザイン キャンバスが描くとおりにウィジェットを表示</translation>
    </message>
    <message>
        <source>Show the canvas drawing</source>
        <translation>キャンバスの描画を表示</translation>
    </message>
    <message>
        <source>As published</source>
        <translation>公開時の表示</translation>
    </message>
    <message>
        <source>Show the published page itself, which plays</source>
        <translation>公開されたページそのものを表示 (再生できます)</translation>
    </message>
    <message>
        <source>Show the published page</source>
        <translation>公開されたページを表示</translation>
    </message>
    <message>
        <source>The published page cannot be shown: %1</source>
        <translation>公開されたページを表示できません: %1</translation>
    </message>
</context>
</TS>
