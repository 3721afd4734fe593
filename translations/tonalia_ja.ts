<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 (Build %2: %3)</source>
        <translation>%1 (ビルド %2: %3)</translation>
    </message>
    <message>
        <source>%1 (Build %2)</source>
        <translation>%1 (ビルド %2)</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Version %1 Beta </source>
        <translation>バージョン %1 β </translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Total memory</source>
        <translation>総メモリ</translation>
    </message>
    <message>
        <source>Program information</source>
        <translation>プログラム情報</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>Total physical memory</source>
        <translation>物理メモリの合計</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>キャラクター</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tonalia</source>
        <translation>Tonalia について</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]
A small player for audio CDs and media files.

  --drive PATH   play the CD in the drive PATH (such as /dev/sr0) or the disc image
                 PATH (.cue, .toc, .nrg or .iso); without it the first CD drive, or
                 the demo disc when the machine has none
  FILE           a disc image or drive (as --drive), a cdda:// or file:// URL, or a
                 media file to play in file mode
  --no-lookup    do not look up the titles of a disc without CD-Text on
                 MusicBrainz (which sends the disc&apos;s ID to the server)
  --new-instance start a player of its own even when one is running
  --help         show this help and exit
  --version      show the version and exit

The toolkit&apos;s options are taken too: -platform NAME, -style NAME, -stylesheet FILE,
-display DISPLAY, -geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,
-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH, -plugin NAME,
-session ID, -reverse, -widgetcount.
</source>
        <translation>使い方: tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]
オーディオ CD とメディアファイルのための小さなプレーヤーです。

  --drive PATH   ドライブ PATH (/dev/sr0 など) の CD、またはディスクイメージ
                 PATH (.cue、.toc、.nrg、.iso) を再生します。指定しないときは
                 最初の CD ドライブを、ドライブがなければデモディスクを使います
  FILE           ディスクイメージまたはドライブ (--drive と同じ)、cdda:// または
                 file:// の URL、またはファイルモードで再生するメディアファイル
  --no-lookup    CD-Text のないディスクのタイトルを MusicBrainz で調べません
                 (調べるとディスクの ID がサーバーに送られます)
  --new-instance すでに動いているプレーヤーがあっても、別のプレーヤーを起動します
  --help         このヘルプを表示して終了します
  --version      バージョンを表示して終了します

ツールキットのオプションも使えます:
-platform NAME, -style NAME, -stylesheet FILE, -display DISPLAY,
-geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,
-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH,
-plugin NAME, -session ID, -reverse, -widgetcount.
</translation>
    </message>
    <message>
        <source>option &apos;--drive&apos; needs a path</source>
        <translation>オプション “--drive” にはパスが必要です</translation>
    </message>
    <message>
        <source>Try &apos;tonalia --help&apos; for more information.</source>
        <translation>詳しくは “tonalia --help” を実行してください。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file, drive or URL as it was named on the command line, %2 why it cannot be opened</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is a file named on the command line</extracomment>
        <translation>%1: そのようなファイルはありません</translation>
    </message>
    <message>
        <source>%1: %2, not a CD drive, a disc image or a media file</source>
        <extracomment>%1 is a name given on the command line, %2 what it is (&quot;a folder&quot;, &quot;a named pipe&quot;, &quot;a device&quot;, &quot;a socket&quot;)</extracomment>
        <translation>%1: %2で、CD ドライブでもディスクイメージでもメディアファイルでもありません</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as it was typed, such as --volume</extracomment>
        <translation>不明なオプション “%1”</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; and %2 more are left out</source>
        <extracomment>%1 is the first name left out, %2 how many more are (at least one)</extracomment>
        <translation>一度に再生できるディスクまたはファイルは 1 つだけです。“%1” ほか %2 件は開きません</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; is left out</source>
        <extracomment>%1 is the one name left out</extracomment>
        <translation>一度に再生できるディスクまたはファイルは 1 つだけです。“%1” は開きません</translation>
    </message>
    <message>
        <source>the player already running does not answer; it opens what it was given once it does (tonalia --new-instance starts a player of its own)</source>
        <translation>すでに動いているプレーヤーが応答しません。応答しだい、渡されたものを開きます (tonalia --new-instance で別のプレーヤーを起動できます)</translation>
    </message>
</context>
<context>
    <name>DisplayTexts</name>
    <message>
        <source>Select a skin</source>
        <translation>スキンを選択</translation>
    </message>
    <message>
        <source>Suported Skins</source>
        <translation>対応スキン</translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation>ディスクなし</translation>
    </message>
    <message>
        <source>Data Disk</source>
        <translation>データCD</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Loading... </source>
        <translation>読み込み中... </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Track: </source>
        <translation>曲: </translation>
    </message>
    <message>
        <source>Drive in use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>File Mode</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Total Play : %1</source>
        <translation>合計 %1</translation>
    </message>
    <message>
        <source>Track [%1] %2   %3%</source>
        <translation>トラック [%1] %2   %3%</translation>
    </message>
    <message>
        <source>Supported media files </source>
        <translation>対応メディアファイル </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Wave ファイル (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid; *.rmi)</source>
        <translation>MIDI ファイル (*.mid; *.rmi)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>The CD drive is still in use by another program; open the file again once it is free</source>
        <translation>CD ドライブはまだ別のプログラムが使用中です。空いたらもう一度ファイルを開いてください</translation>
    </message>
    <message numerus="yes">
        <source>%n Tracks</source>
        <translation>
            <numerusform>%n 曲</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>.</source>
        <extracomment>The full stop appended to an error&apos;s text that does not end in one</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>LaunchArgument</name>
    <message>
        <source>only files on this machine and CD drives open, not %1:// addresses</source>
        <extracomment>%1 is the scheme of an address, such as http or smb</extracomment>
        <translation>開けるのはこのコンピューター上のファイルと CD ドライブだけで、%1:// のアドレスは開けません</translation>
    </message>
    <message>
        <source>not a URL that can be read</source>
        <translation>読み取れる URL ではありません</translation>
    </message>
    <message>
        <source>names a file on another machine (%1); only files on this one open</source>
        <extracomment>%1 is the name of the other machine</extracomment>
        <translation>別のコンピューター (%1) 上のファイルを指しています。開けるのはこのコンピューター上のファイルだけです</translation>
    </message>
    <message>
        <source>names no file</source>
        <translation>ファイルを指していません</translation>
    </message>
    <message>
        <source>names no drive</source>
        <translation>ドライブを指していません</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select track</source>
        <translation>トラックを選択</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>取り出し</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>巻き戻し</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Click to change mode</source>
        <translation>クリックで表示を切り替え</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>ウィンドウを最小化</translation>
    </message>
    <message>
        <source>Change Mode</source>
        <translation>モード切り替え</translation>
    </message>
    <message>
        <source>Click to change position</source>
        <translation>クリックで再生位置を変更</translation>
    </message>
    <message>
        <source>Drag slider to change volume</source>
        <translation>スライダーをドラッグして音量を調整</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>no disc</source>
        <translation>ディスクなし</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>スキン</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>巻き戻し</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Track information</source>
        <translation>トラック情報</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>トラック数</translation>
    </message>
    <message>
        <source>Total play time</source>
        <translation>総再生時間</translation>
    </message>
    <message>
        <source>Status lamp</source>
        <translation>状態ランプ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック一覧</translation>
    </message>
</context>
<context>
    <name>MediaDevice</name>
    <message>
        <source>There is no disc in the drive</source>
        <translation>ドライブにディスクがありません</translation>
    </message>
    <message>
        <source>The specified track does not exist</source>
        <translation>指定したトラックは存在しません</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command</source>
        <translation>指定したパラメーターはこのコマンドの範囲外です</translation>
    </message>
    <message>
        <source>The sound output failed</source>
        <translation>音声出力に失敗しました</translation>
    </message>
    <message>
        <source>there is no CD drive</source>
        <translation>CD ドライブがありません</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>the drive is in use by another program</source>
        <translation>ドライブは別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>cannot open the drive: %1</source>
        <translation>ドライブを開けません: %1</translation>
    </message>
    <message>
        <source>the drive did not open its tray: %1</source>
        <translation>ドライブのトレイが開きませんでした: %1</translation>
    </message>
    <message>
        <source>the drive did not close its tray: %1</source>
        <translation>ドライブのトレイが閉じませんでした: %1</translation>
    </message>
    <message>
        <source>cannot read the drive</source>
        <translation>ドライブを読み取れません</translation>
    </message>
    <message>
        <source>no disc in the drive</source>
        <translation>ドライブにディスクがありません</translation>
    </message>
    <message>
        <source>cannot read the disc: %1</source>
        <translation>ディスクを読み取れません: %1</translation>
    </message>
    <message>
        <source>The device is not paused</source>
        <translation>デバイスは一時停止していません</translation>
    </message>
    <message>
        <source>The device could not start playing</source>
        <translation>デバイスが再生を開始できませんでした</translation>
    </message>
    <message>
        <source>The file cannot be positioned</source>
        <translation>このファイルでは再生位置を変更できません</translation>
    </message>
    <message>
        <source>The MCI device the system is using does not support the specified command</source>
        <translation>システムが使用しているデバイスはこのコマンドに対応していません</translation>
    </message>
    <message>
        <source>The file did not open within the time allowed</source>
        <translation>ファイルが制限時間内に開きませんでした</translation>
    </message>
    <message>
        <source>Cannot open %1: not a disc this player plays</source>
        <translation>%1 を開けません: このプレーヤーで再生できるディスクではありません</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>デバイスが開かれていません</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>不明なエラーコード</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing: there is no file of that name</source>
        <translation>“%1” が見つかりません: その名前のファイルはありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a media file that can be played</source>
        <translation>“%1” は再生できるメディアファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file, not a media file that can be played</source>
        <translation>“%1” はファイルではないため、再生できるメディアファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a named pipe, not a media file that can be played</source>
        <translation>“%1” は名前付きパイプで、再生できるメディアファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a media file that can be played</source>
        <translation>“%1” はフォルダーで、再生できるメディアファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a socket, not a media file that can be played</source>
        <translation>“%1” はソケットで、再生できるメディアファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a device, not a media file that can be played</source>
        <translation>“%1” はデバイスで、再生できるメディアファイルではありません</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>“%1” を開けません: %2</translation>
    </message>
    <message>
        <source>There is no audio track to play from here</source>
        <translation>ここから再生できるオーディオトラックがありません</translation>
    </message>
    <message>
        <source>The device is not playing</source>
        <translation>デバイスは再生中ではありません</translation>
    </message>
    <message>
        <source>The disc cannot be read on track %1 from %2 to %3; that stretch plays as silence</source>
        <extracomment>%1 is the track&apos;s number, %2 and %3 the times in it (minutes:seconds) where the stretch begins and ends</extracomment>
        <translation>トラック %1 の %2 から %3 までディスクを読み取れません。この部分は無音で再生されます</translation>
    </message>
    <message>
        <source>cannot link the CD sound pipeline</source>
        <translation>CD の音声用 GStreamer パイプラインを接続できません</translation>
    </message>
    <message>
        <source>the device failed</source>
        <translation>デバイスでエラーが発生しました</translation>
    </message>
    <message>
        <source>cannot read the disc</source>
        <translation>ディスクを読み取れません</translation>
    </message>
    <message>
        <source>not a CD drive or a disc image (.cue, .toc, .nrg, .iso)</source>
        <translation>CD ドライブでもディスクイメージ (.cue, .toc, .nrg, .iso) でもありません</translation>
    </message>
    <message>
        <source>not a CD drive</source>
        <translation>CD ドライブではありません</translation>
    </message>
    <message>
        <source>GStreamer&apos;s playbin element is not installed</source>
        <translation>GStreamer の playbin 要素がインストールされていません</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>ファイル名が無効です</translation>
    </message>
    <message>
        <source>%1 Missing: %2. Most decoders come with the packages gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <extracomment>%1 is GStreamer&apos;s own error text (a sentence), %2 the missing plugins&apos; descriptions, separated by commas</extracomment>
        <translation>%1 不足しているもの: %2。ほとんどのデコーダーは gstreamer1.0-plugins-bad、gstreamer1.0-plugins-ugly、gstreamer1.0-libav パッケージに含まれています。</translation>
    </message>
    <message>
        <source>it holds no tracks</source>
        <translation>トラックがありません</translation>
    </message>
    <message>
        <source>it is longer than the player can count (about 596 hours)</source>
        <translation>プレーヤーが数えられる長さ（約 596 時間）を超えています</translation>
    </message>
    <message>
        <source>track %1 ends before it starts (is the data file cut short?)</source>
        <translation>トラック %1 が始まる前に終わっています（データファイルが途中で切れていませんか？）</translation>
    </message>
    <message>
        <source>the cue sheet</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.flac&apos; named by the cue sheet is missing&quot;</extracomment>
        <translation>キューシート</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>トラック %1 に INDEX 01 がありません</translation>
    </message>
    <message>
        <source>%1 comes before any TRACK line</source>
        <extracomment>%1 is a keyword of the cue sheet (INDEX, PREGAP, POSTGAP)</extracomment>
        <translation>%1 が TRACK 行より前にあります</translation>
    </message>
    <message>
        <source>FILE needs a file name and a type (BINARY, WAVE, ...)</source>
        <translation>FILE にはファイル名と種類（BINARY、WAVE など）が必要です</translation>
    </message>
    <message>
        <source>the FILE line has a word after the type %1: &apos;%2&apos;</source>
        <extracomment>%1 is the file&apos;s type word (BINARY, WAVE, ...), %2 the word after it</extracomment>
        <translation>FILE 行の種類 %1 の後に語があります: “%2”</translation>
    </message>
    <message>
        <source>a file name holds a &apos;&quot;&apos;</source>
        <translation>ファイル名に引用符（&quot;）が含まれています</translation>
    </message>
    <message>
        <source>TRACK needs a number and a mode (AUDIO, MODE1/2352, ...)</source>
        <translation>TRACK には番号とモード（AUDIO、MODE1/2352 など）が必要です</translation>
    </message>
    <message>
        <source>track %1 comes before any FILE line</source>
        <translation>トラック %1 が FILE 行より前にあります</translation>
    </message>
    <message>
        <source>track %1: a disc numbers its tracks from 1 to 99</source>
        <extracomment>%1 is the track&apos;s number as the sheet writes it</extracomment>
        <translation>トラック %1: ディスクのトラック番号は 1 から 99 までです</translation>
    </message>
    <message>
        <source>INDEX needs a number from 0 to 99 and a time</source>
        <translation>INDEX には 0 から 99 までの番号と時間が必要です</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>行が長すぎます</translation>
    </message>
    <message>
        <source>a line starts with a quoted word, not a keyword</source>
        <translation>行がキーワードではなく引用符で囲まれた語で始まっています</translation>
    </message>
    <message>
        <source>%1 needs a time</source>
        <extracomment>%1 is PREGAP or POSTGAP</extracomment>
        <translation>%1 には時間が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a cue sheet keyword</source>
        <translation>“%1” はキューシートのキーワードではありません</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>長すぎます</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>テキストではありません</translation>
    </message>
    <message>
        <source>libcue cannot read it</source>
        <translation>libcue で読み取れません</translation>
    </message>
    <message>
        <source>cannot decode the audio file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the audio file&apos;s name, %2 GStreamer&apos;s reason</extracomment>
        <translation>オーディオファイル “%1” をデコードできません: %2</translation>
    </message>
    <message>
        <source>GStreamer lacks the elements to decode audio files</source>
        <translation>GStreamer にオーディオファイルをデコードする要素がありません</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>音声が含まれていません</translation>
    </message>
    <message>
        <source>the decoder did not start</source>
        <translation>デコーダーが起動しませんでした</translation>
    </message>
    <message>
        <source>the decoder stopped giving sound</source>
        <translation>デコーダーが音声を出さなくなりました</translation>
    </message>
    <message>
        <source>GStreamer could not decode it</source>
        <translation>GStreamer でデコードできませんでした</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>%2 が指すオーディオファイル “%1” がありません</translation>
    </message>
    <message>
        <source>cannot read the audio file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>%2 が指すオーディオファイル “%1” を読み取れません: %3</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>%2 が指すオーディオファイル “%1” はファイルではありません</translation>
    </message>
    <message>
        <source>cannot tell the length of the audio file &apos;%1&apos;</source>
        <translation>オーディオファイル “%1” の長さがわかりません</translation>
    </message>
    <message>
        <source>cannot seek in the audio file &apos;%1&apos;</source>
        <translation>オーディオファイル “%1” の中を移動できません</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; ends before the sectors played</source>
        <translation>オーディオファイル “%1” が再生するセクターより前で終わっています</translation>
    </message>
    <message>
        <source>track %1 starts where track %2 does</source>
        <extracomment>%1 is a track&apos;s number, %2 the number of the track before it</extracomment>
        <translation>トラック %1 がトラック %2 と同じ位置から始まっています</translation>
    </message>
    <message>
        <source>the cue sheet&apos;s indexes run backwards at track %1</source>
        <translation>キューシートのインデックスがトラック %1 で逆行しています</translation>
    </message>
    <message>
        <source>the sector is not on the disc</source>
        <translation>そのセクターはディスク上にありません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated), %2 why</extracomment>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>not a valid cue sheet: %1</source>
        <translation>有効なキューシートではありません: %1</translation>
    </message>
    <message>
        <source>not a valid table of contents: %1</source>
        <translation>有効な TOC ファイルではありません: %1</translation>
    </message>
    <message>
        <source>the disc image is damaged: %1</source>
        <translation>ディスクイメージが壊れています: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the cue sheet or table of contents, %2 what is wrong on it</extracomment>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a negative time</source>
        <translation>“%1” は負の時間です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time (minutes:seconds:frames)</source>
        <translation>“%1” は時間（分:秒:フレーム）ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: seconds run from 0 to 59</source>
        <translation>“%1” は時間ではありません: 秒は 0 から 59 までです</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: frames run from 0 to 74 (75 to a second)</source>
        <translation>“%1” は時間ではありません: フレームは 0 から 74 まで（1 秒に 75）です</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where in the sheet (as &quot;track 2 in &apos;a.bin&apos;&quot;), %2 what is wrong there</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>%1 is a track&apos;s number</extracomment>
        <translation>トラック %1</translation>
    </message>
    <message>
        <source>track %1 in &apos;%2&apos;</source>
        <extracomment>%1 is a track&apos;s number, %2 the name of the file its times count in</extracomment>
        <translation>“%2” のトラック %1</translation>
    </message>
    <message>
        <source>track %1 lies past the end of its file &apos;%2&apos;, which holds %3</source>
        <extracomment>%1 is a track&apos;s number, %2 a file&apos;s name, %3 its length as minutes:seconds:frames</extracomment>
        <translation>トラック %1 がファイル “%2”（長さ %3）の終わりより後ろにあります</translation>
    </message>
    <message>
        <source>the disc is longer than the player can count (about 596 hours)</source>
        <translation>ディスクがプレーヤーの数えられる長さ（約 596 時間）を超えています</translation>
    </message>
    <message>
        <source>it holds more than 99 tracks</source>
        <translation>トラックが 99 を超えています</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>そのファイルはありません</translation>
    </message>
    <message>
        <source>a folder on its path or the file itself may not be read (permission denied)</source>
        <translation>パス上のフォルダーかファイル自体を読み取る権限がありません（アクセス拒否）</translation>
    </message>
    <message>
        <source>cannot read the disc image</source>
        <translation>ディスクイメージを読み取れません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>ファイルを読み取れません: %1</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>the disc image is in use by another player</source>
        <translation>ディスクイメージは別のプレーヤーが使用中です</translation>
    </message>
    <message>
        <source>the disc image is not loaded</source>
        <translation>ディスクイメージが読み込まれていません</translation>
    </message>
    <message>
        <source>cannot read the disc image: %1</source>
        <extracomment>%1 is libcdio&apos;s reason</extracomment>
        <translation>ディスクイメージを読み取れません: %1</translation>
    </message>
    <message>
        <source>a .bin image is played through its cue sheet, and &apos;%1&apos; is missing</source>
        <extracomment>%1 is the name of the cue sheet looked for beside the .bin</extracomment>
        <translation>.bin イメージはキューシートを通して再生されますが、“%1” がありません</translation>
    </message>
    <message>
        <source>not a valid ISO 9660 image</source>
        <translation>有効な ISO 9660 イメージではありません</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>%2 が指すデータファイル “%1” がありません</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>%2 が指すデータファイル “%1” を読み取れません: %3</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>%2 が指すデータファイル “%1” はファイルではありません</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the data file&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>データファイル “%1” を読み取れません: %2</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; ends before the sectors played</source>
        <translation>データファイル “%1” が再生するセクターより前で終わっています</translation>
    </message>
    <message>
        <source>the table of contents</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.wav&apos; named by the table of contents is missing&quot;</extracomment>
        <translation>TOC ファイル</translation>
    </message>
    <message>
        <source>START lies at or past the end of track %1, which is %2 long</source>
        <extracomment>%1 is a track&apos;s number, %2 its length as minutes:seconds:frames</extracomment>
        <translation>START がトラック %1（長さ %2）の終わりかそれより後ろにあります</translation>
    </message>
    <message>
        <source>the file ends in the middle of a statement</source>
        <translation>ファイルが文の途中で終わっています</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place</source>
        <translation>“%1” の位置が正しくありません</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes</source>
        <extracomment>%1 is a keyword of the table of contents (CATALOG, ISRC, FILE, ...)</extracomment>
        <translation>%1 には引用符で囲んだ文字列が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>“%1” は大きすぎる数です</translation>
    </message>
    <message>
        <source>%1 needs a time (minutes:seconds:frames)</source>
        <extracomment>%1 is a keyword of the table of contents (PREGAP, INDEX)</extracomment>
        <translation>%1 には時間（分:秒:フレーム）が必要です</translation>
    </message>
    <message>
        <source>%1 needs a length</source>
        <extracomment>%1 is a keyword of the table of contents (SILENCE, ZERO)</extracomment>
        <translation>%1 には長さが必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a track mode</source>
        <translation>“%1” はトラックのモードではありません</translation>
    </message>
    <message>
        <source>TRACK needs a mode (AUDIO, MODE1, ...)</source>
        <translation>TRACK にはモード（AUDIO、MODE1 など）が必要です</translation>
    </message>
    <message>
        <source>the track&apos;s start (the end of its pregap) is given twice, first on line %1</source>
        <extracomment>%1 is the number of the line that gave it first</extracomment>
        <translation>トラックの開始（プリギャップの終わり）が 2 回指定されています。最初は %1 行目です</translation>
    </message>
    <message>
        <source>NO goes before COPY or PRE_EMPHASIS</source>
        <translation>NO は COPY か PRE_EMPHASIS の前に置きます</translation>
    </message>
    <message>
        <source>SILENCE is for audio tracks (a data track takes ZERO)</source>
        <translation>SILENCE はオーディオトラック用です（データトラックには ZERO を使います）</translation>
    </message>
    <message>
        <source>the length of %1 is zero</source>
        <extracomment>%1 is SILENCE or ZERO</extracomment>
        <translation>%1 の長さが 0 です</translation>
    </message>
    <message>
        <source>FIFO reads from a named pipe, which the player does not do</source>
        <translation>FIFO は名前付きパイプから読み取りますが、このプレーヤーはそれを行いません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place in a track</source>
        <translation>“%1” はトラックの中で位置が正しくありません</translation>
    </message>
    <message>
        <source>track %1 has no FILE, DATAFILE, SILENCE or ZERO</source>
        <translation>トラック %1 に FILE、DATAFILE、SILENCE、ZERO のどれもありません</translation>
    </message>
    <message>
        <source>&apos;#&apos; needs a number of bytes after it</source>
        <translation>“#” の後にはバイト数が必要です</translation>
    </message>
    <message>
        <source>%1 needs where to start in the file (0 for its beginning)</source>
        <extracomment>%1 is FILE or AUDIOFILE</extracomment>
        <translation>%1 にはファイル内の開始位置が必要です（先頭なら 0）</translation>
    </message>
    <message>
        <source>LANGUAGE needs a number</source>
        <translation>LANGUAGE には番号が必要です</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes or { bytes }</source>
        <extracomment>%1 is an item of the CD-Text block (TITLE, PERFORMER, ...)</extracomment>
        <translation>%1 には引用符で囲んだ文字列か { バイト } が必要です</translation>
    </message>
    <message>
        <source>the file is too large for one</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>a string is not closed with &apos;&quot;&apos;</source>
        <translation>文字列が引用符（&quot;）で閉じられていません</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text</source>
        <translation>ファイルにテキストではないバイトが含まれています</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>スキンを選択</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>RemoveSkin</source>
        <translation>スキンを解除</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>取り出し</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>巻き戻し</translation>
    </message>
    <message>
        <source>FFwd</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>PrTrack</source>
        <translation>前の曲</translation>
    </message>
    <message>
        <source>Nxttrack</source>
        <translation>次の曲</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the volume is not stored: %1</source>
        <extracomment>%1 is why the volume could not be written to the settings</extracomment>
        <translation>音量を保存できません: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Stop CD on exit</source>
        <translation>終了時に停止</translation>
    </message>
    <message>
        <source>Auto Play after loading</source>
        <translation>読み込み後に自動再生</translation>
    </message>
    <message>
        <source>Show track info on the taskbar</source>
        <translation>タスクバーに曲情報を表示</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Show Tool Tips</source>
        <translation>ツールチップを表示</translation>
    </message>
    <message>
        <source>Seconds on rew/ffwd</source>
        <translation>早送り/巻き戻しの秒数</translation>
    </message>
    <message>
        <source>Select sound source for volume setting (try it if the volume trackbar doesn&apos;t work)</source>
        <translation>音量の音源（スライダー不調時に）</translation>
    </message>
    <message>
        <source>Default Skin &amp;&amp; Color</source>
        <translation>既定の外観</translation>
    </message>
    <message>
        <source>(Requires restarting)</source>
        <translation>（再起動が必要）</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>音源</translation>
    </message>
    <message>
        <source>Requires restarting</source>
        <translation>再起動が必要</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <translation>%1（矢印）</translation>
    </message>
</context>
<context>
    <name>OutsideName</name>
    <message>
        <source>its path goes round a loop of symbolic links</source>
        <translation>パスがシンボリックリンクのループになっています</translation>
    </message>
    <message>
        <source>its name is too long for the system</source>
        <translation>名前がシステムには長すぎます</translation>
    </message>
    <message>
        <source>a folder on its path may not be read (permission denied)</source>
        <translation>パスの途中のフォルダーを読み取れません (アクセスが拒否されました)</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>ファイルが指定されていません</translation>
    </message>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>名前に NUL バイトが含まれています。ファイル名には含められません</translation>
    </message>
    <message>
        <source>the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the name&apos;s length in bytes, %2 the most the system allows</extracomment>
        <translation>名前が %1 バイトあり、システムの上限 (%2) を超えています</translation>
    </message>
    <message>
        <source>a part of the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the length in bytes of one folder&apos;s or the file&apos;s name in the path, %2 the most the system allows</extracomment>
        <translation>名前の一部が %1 バイトあり、システムの上限 (%2) を超えています</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ファイルではありません</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>ビットマップ画像が無効です</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>アイコン画像が無効です</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>メタファイルが無効です</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the picture&apos;s file name, without its dot (jpg)</extracomment>
        <translation>不明な画像ファイルの拡張子です (.%1)</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>ストリームの読み取りエラー</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s file name</extracomment>
        <translation>ファイル %1 を開けません</translation>
    </message>
</context>
<context>
    <name>PlayerHandover</name>
    <message>
        <source>a name handed to the running player must be an absolute file:// URL</source>
        <translation>動いているプレーヤーに渡す名前は、絶対パスの file:// URL でなければなりません</translation>
    </message>
    <message>
        <source>only files on this machine open</source>
        <translation>開けるのはこのコンピューター上のファイルだけです</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>“%1” のデータを取得できませんでした</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>“%1” のデータ型が無効です</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the section of the settings file</extracomment>
        <translation>キー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>“%1” のデータを設定できませんでした</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>音楽を再生中</translation>
    </message>
    <message>
        <source>the desktop offers no way to keep the machine from suspending while it plays</source>
        <translation>デスクトップには再生中にコンピューターのサスペンドを防ぐ手段がありません</translation>
    </message>
</context>
<context>
    <name>TitleLookup</name>
    <message>
        <source>the answer is larger than %1 MB, the most that is read</source>
        <extracomment>%1 is a number of megabytes</extracomment>
        <translation>応答が読み込みの上限 %1 MB を超えています</translation>
    </message>
    <message>
        <source>disc ID lookup</source>
        <translation>ディスク ID の検索</translation>
    </message>
    <message>
        <source>table of contents lookup</source>
        <translation>目次情報 (TOC) の検索</translation>
    </message>
    <message>
        <source>cover art</source>
        <translation>カバーアート</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <extracomment>%1 is the time limit in milliseconds</extracomment>
        <translation>%1 ms 以内に応答がありません</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>サーバーが HTTP %1 を返しました</translation>
    </message>
    <message>
        <source>the answer was cut short (%1 of %2 bytes came)</source>
        <extracomment>%1 is the number of bytes that came, %2 the number the server announced</extracomment>
        <translation>応答が途中で切れました (%2 バイト中 %1 バイトを受信)</translation>
    </message>
    <message>
        <source>redirected to an address that is not http or https</source>
        <translation>http でも https でもないアドレスへリダイレクトされました</translation>
    </message>
    <message>
        <source>redirected from https to plain http</source>
        <translation>https から暗号化なしの http へリダイレクトされました</translation>
    </message>
    <message>
        <source>redirected more than %1 times, perhaps in a loop</source>
        <extracomment>%1 is the most redirects that are followed (5)</extracomment>
        <translation>%1 回を超えてリダイレクトされました (ループしている可能性があります)</translation>
    </message>
    <message>
        <source>the server is busy and its Retry-After cannot be read</source>
        <extracomment>Retry-After is the name of an HTTP header</extracomment>
        <translation>サーバーが混雑しており、Retry-After を読み取れません</translation>
    </message>
    <message>
        <source>the server is busy for %1 s, longer than a minute</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>サーバーは %1 秒間混雑しています (1 分を超えます)</translation>
    </message>
    <message>
        <source>not a JPEG or PNG picture of at most %1 x %1 pixels</source>
        <extracomment>%1 is the most pixels a cover may have on each side</extracomment>
        <translation>%1 x %1 ピクセル以下の JPEG または PNG 画像ではありません</translation>
    </message>
    <message>
        <source>the picture cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>画像を %1 に書き込めません</translation>
    </message>
    <message>
        <source>the answer cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>応答を %1 に書き込めません</translation>
    </message>
    <message>
        <source>that the disc is unknown cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>ディスクが不明であることを %1 に書き込めません</translation>
    </message>
    <message>
        <source>the answer is not the service&apos;s JSON</source>
        <translation>応答がサービスの JSON ではありません</translation>
    </message>
    <message>
        <source>titles of disc %1: %2: %3</source>
        <extracomment>%1 is the disc&apos;s MusicBrainz ID, %2 the step that failed (such as &quot;disc ID lookup&quot;), %3 what happened</extracomment>
        <translation>ディスク %1 のタイトル: %2: %3</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no titles are looked up</source>
        <extracomment>%1 is the name of the setting, such as MusicBrainzServer</extracomment>
        <translation>設定 %1 は http または https のアドレスではありません。タイトルは検索しません</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no covers are looked up</source>
        <extracomment>%1 is the name of the setting, such as CoverArtServer</extracomment>
        <translation>設定 %1 は http または https のアドレスではありません。カバーアートは検索しません</translation>
    </message>
</context>
<context>
    <name>TrackNotifier</name>
    <message>
        <source>Track %1</source>
        <translation>トラック %1</translation>
    </message>
</context>
</TS>
