<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ja_JP">
<context>
    <name>AlarmEngine</name>
    <message>
        <source>Rousewick missed the alarm set for %1: the computer was off or asleep, or Rousewick was not running, at that time (%2). A computer that hibernates (as suspend-then-hibernate does after its delay) cannot be woken by any timer.</source>
        <translation>Rousewick は %1 に設定されたアラームを逃しました: その時刻 (%2) にコンピューターの電源が切れていたかスリープ中だったか、Rousewick が動いていませんでした。休止状態のコンピューター (suspend-then-hibernate が待ち時間の後にそうするように) はどのタイマーでも起こせません。</translation>
    </message>
    <message>
        <source>The alarm at %1 may not be heard: %2</source>
        <translation>%1 のアラームは聞こえないかもしれません: %2</translation>
    </message>
    <message>
        <source>At %1 %2.</source>
        <translation>%1 に%2。</translation>
    </message>
    <message>
        <source>Alarm: it is %1. No sound device is available, so the alarm cannot be heard.</source>
        <translation>アラーム: %1 です。使えるサウンドデバイスがないため、アラームは聞こえません。</translation>
    </message>
    <message>
        <source>Alarm: the sound server went away, so the alarm cannot be heard. Rousewick keeps trying to reach it.</source>
        <translation>アラーム: サウンドサーバーがなくなったため、アラームは聞こえません。Rousewick は接続を試み続けます。</translation>
    </message>
    <message>
        <source>Alarm: the sound is back, and the alarm can be heard again.</source>
        <translation>アラーム: 音が戻り、アラームは再び聞こえます。</translation>
    </message>
    <message>
        <source>%1 (rang %2, snoozed %3)</source>
        <translation>%1 (%2 鳴り、%3 スヌーズ)</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 回</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation><numerusform>%n 回</numerusform></translation>
    </message>
    <message>
        <source>Missed alarm: %1. Nobody silenced it, so it stopped by itself.</source>
        <translation>逃したアラーム: %1。誰も止めなかったため、自然に止まりました。</translation>
    </message>
    <message>
        <source>it plays for less than a second</source>
        <translation>再生時間が 1 秒未満です</translation>
    </message>
    <message>
        <source>it is not a sound file that can be played</source>
        <translation>再生できるサウンドファイルではありません</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>the folder holds no sound file that can be played</source>
        <translation>フォルダーに再生できるサウンドファイルがありません</translation>
    </message>
    <message>
        <source>The alarm sound "%1" cannot be played (%2). Rousewick's own alarm sound is playing instead.</source>
        <translation>アラーム音「%1」を再生できません (%2)。代わりに Rousewick 独自のアラーム音が鳴っています。</translation>
    </message>
    <message>
        <source>Rousewick's alarm sound "%1" cannot be played (%2): the installation is damaged.%3 Reinstalling Rousewick mends it.</source>
        <translation>Rousewick のアラーム音「%1」を再生できません (%2): インストールが壊れています。%3 Rousewick を再インストールすると直ります。</translation>
    </message>
    <message>
        <source>The sound built into the program is playing instead.</source>
        <translation>代わりにプログラムに組み込まれた音が鳴っています。</translation>
    </message>
    <message>
        <source>Rousewick's own alarm sound cannot be played either: the alarm is silent. Check the installation.</source>
        <translation>Rousewick 独自のアラーム音も再生できません: アラームは無音です。インストールを確認してください。</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>the stored value %1 does not read; Alarm Setup's alarm rings the plain way until it is changed in the Alarms window.</source>
        <translation>保存された値 %1 を読み取れません。アラーム設定のアラームは、アラームウィンドウで変更されるまで簡易な方法で鳴ります。</translation>
    </message>
    <message>
        <source>Alarm %1 is off: its stored value %2 does not read. It is kept as it is until you change the alarm.</source>
        <translation>アラーム %1 はオフです: 保存された値 %2 を読み取れません。アラームを変更するまでそのまま保持されます。</translation>
    </message>
    <message>
        <source>No alarm is set.</source>
        <translation>アラームは設定されていません。</translation>
    </message>
</context>
<context>
    <name>AlarmNews</name>
    <message>
        <source>Skip %1</source>
        <translation>%1 をスキップ</translation>
    </message>
    <message>
        <source>Ringing: %1</source>
        <translation>鳴っています: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Snoozing until %1; the alarm rings again then.</source>
        <translation>%1 までスヌーズ中です。その時刻にアラームが再び鳴ります。</translation>
    </message>
    <message>
        <source>The alarm goes on ringing until you choose Snooze or Stop; closing this notice does not stop it.</source>
        <translation>スヌーズか停止を選ぶまでアラームは鳴り続けます。この通知を閉じても止まりません。</translation>
    </message>
    <message>
        <source>No snoozes are left.</source>
        <translation>スヌーズは残っていません。</translation>
    </message>
    <message>
        <source>1 snooze is left.</source>
        <translation>スヌーズは残り 1 回です。</translation>
    </message>
    <message numerus="yes">
        <source>%n snoozes are left.</source>
        <translation><numerusform>スヌーズは残り %n 回です。</numerusform></translation>
    </message>
    <message>
        <source>Show Clock</source>
        <translation>時計を表示</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Missed alarm: %1</source>
        <translation>逃したアラーム: %1</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>逃したアラーム</translation>
    </message>
</context>
<context>
    <name>AlarmRules</name>
    <message>
        <source>Once</source>
        <translation>1 回のみ</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 日 %2 時間</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (あと %2)</translation>
    </message>
    <message>
        <source>the sound "%1" cannot be played (%2), so Rousewick's own sound will ring; choose another in Alarm Setup.</source>
        <translation>サウンド「%1」を再生できません (%2)。そのため Rousewick 独自の音が鳴ります。アラーム設定で別の音を選んでください。</translation>
    </message>
    <message>
        <source>Rousewick's own sound cannot be played (%1): the installation is damaged; reinstall Rousewick.</source>
        <translation>Rousewick 独自の音を再生できません (%1): インストールが壊れています。Rousewick を再インストールしてください。</translation>
    </message>
    <message>
        <source>no sound server answers (PulseAudio or PipeWire). Start it, or log out and back in.</source>
        <translation>サウンドサーバー (PulseAudio または PipeWire) が応答しません。起動するか、ログアウトしてからログインし直してください。</translation>
    </message>
    <message>
        <source>the sound server has no sound card to play on (its output is "%1"). Check that the sound card is there and not switched off in the sound settings.</source>
        <translation>サウンドサーバーに再生できるサウンドカードがありません (出力は「%1」)。サウンドカードがあり、サウンド設定でオフになっていないことを確認してください。</translation>
    </message>
    <message>
        <source>nothing is plugged into the sound output "%1". Plug in the speakers or headphones, or choose another output.</source>
        <translation>サウンド出力「%1」に何も接続されていません。スピーカーかヘッドホンを接続するか、別の出力を選んでください。</translation>
    </message>
    <message>
        <source>the output "%1" is muted: the alarm will unmute it while it rings</source>
        <translation>出力「%1」はミュートされています: アラームが鳴っている間はミュートを解除します</translation>
    </message>
    <message>
        <source>the output "%1" is at %2 %: the alarm will turn it up while it rings</source>
        <translation>出力「%1」は %2 % です: アラームが鳴っている間は音量を上げます</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation><numerusform>%n 分</numerusform></translation>
    </message>
</context>
<context>
    <name>AlarmWatch</name>
    <message>
        <source>Cannot wake this computer from sleep: %1.</source>
        <translation>このコンピューターをスリープから起こせません: %1。</translation>
    </message>
    <message>
        <source>Keep the computer awake (do not suspend it, keep the lid open) until the alarm rings.</source>
        <translation>アラームが鳴るまでコンピューターを起こしたままにしてください (スリープさせず、蓋を開けたままに)。</translation>
    </message>
    <message>
        <source>Installing Rousewick's package gives it the right to wake the computer; or, as root: setcap cap_wake_alarm+ep %1</source>
        <translation>Rousewick のパッケージをインストールすると、コンピューターを起こす権限が与えられます。または root で: setcap cap_wake_alarm+ep %1</translation>
    </message>
    <message>
        <source>cannot keep when the alarms were last looked at in %1 (%2); after a restart, alarms missed meanwhile may not be told.</source>
        <translation>アラームを最後に確認した時刻を %1 に保存できません (%2)。再起動後、その間に逃したアラームが通知されないことがあります。</translation>
    </message>
</context>
<context>
    <name>AudioSink</name>
    <message>
        <source>Alarm sound</source>
        <translation>アラーム音</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>予期しない引数 %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 と %2 は同時に指定できません</translation>
    </message>
    <message>
        <source>Usage: rousewick [OPTION]
A desktop alarm clock. Without an option, starts the clock, or shows the clock of
the one already running for this user and display.

Options acting on the running clock:
  --show       show the clock (as "Show Clock" in the tray menu)
  --snooze     snooze the ringing alarm (as "Snooze" in the clock's menu)
  --shut-off   shut the alarm off (as "Shut Off Alarm")
  --quit       save the clock's settings and end it (as "Exit")
These end with status 1 and a message when no clock is running.
  --alarms     open "Rousewick Alarms", starting the clock if none runs
  --next       print the next alarm that will ring, as "Tue 7:00:00 AM Work (in
               7 h 12 min)" or "No alarm is set.", from the running clock or
               from the settings file

  --help       show this help and end
  --version    show the version and end

Settings are kept in $XDG_CONFIG_HOME/rousewick/registry.reg
(~/.config/rousewick/registry.reg by default).
</source>
        <translation>使い方: rousewick [オプション]
デスクトップ用のアラーム時計です。オプションなしで時計を起動するか、このユーザーと
ディスプレイで既に動いている時計を表示します。

動いている時計に働くオプション:
  --show       時計を表示する (トレイメニューの「時計を表示」と同じ)
  --snooze     鳴っているアラームをスヌーズする (時計のメニューの「スヌーズ」と同じ)
  --shut-off   アラームを止める (「アラームを止める」と同じ)
  --quit       時計の設定を保存して終了する (「終了」と同じ)
時計が動いていなければ、これらは状態 1 とメッセージで終わります。
  --alarms     「Rousewick アラーム」を開く (時計が動いていなければ起動する)
  --next       次に鳴るアラームを表示する。例: 「火 7:00:00 仕事 (あと
               7 時間 12 分)」または「アラームは設定されていません。」。動いている時計
               または設定ファイルから

  --help       このヘルプを表示して終了する
  --version    バージョンを表示して終了する

設定は $XDG_CONFIG_HOME/rousewick/registry.reg に保存されます
(既定では ~/.config/rousewick/registry.reg)。
</translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 は%2で、フォルダーではありません</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>通常のファイル</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>名前付きパイプ (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>キャラクターデバイス</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ブロックデバイス</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではないもの</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 はファイルを指していません</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>cannot reach the folder %1: %2</source>
        <translation>フォルダー %1 にアクセスできません: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>フォルダー %1 を開けません: %2</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>%1 を調べられません: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that belongs to %2, not to you (%3), so Rousewick does not follow it. Remove it, or make a link of your own there.</source>
        <translation>%1 はあなた (%3) ではなく %2 が所有するシンボリックリンクなので、Rousewick はたどりません。削除するか、そこに自分のリンクを作成してください。</translation>
    </message>
    <message>
        <source>cannot read the link %1</source>
        <translation>リンク %1 を読み取れません</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links</source>
        <translation>%1: シンボリックリンクの階層が多すぎます</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file; Rousewick leaves it alone</source>
        <translation>%1 は%2で、設定ファイルではありません。Rousewick は手を付けません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 を置き換えられません: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 (its new text is in %3)</source>
        <translation>%1 を置き換えられません: %2 (新しい内容は %3 にあります)</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended, and could not be mended (%2); its whole text is in %3.</source>
        <translation>設定ファイル %1 は Rousewick が前回終了したときに書き込み中で、修復できませんでした (%2)。内容全体は %3 にあります。</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended; its whole text was kept aside and has been put back.</source>
        <translation>設定ファイル %1 は Rousewick が前回終了したときに書き込み中でした。内容全体は退避してあり、元に戻しました。</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>色(&amp;C)…</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>色の見本</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>見本</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>HearingCheck</name>
    <message>
        <source>it takes %1 seconds to read, so the alarm would start late</source>
        <translation>読み込みに %1 秒かかるため、アラームの開始が遅れます</translation>
    </message>
</context>
<context>
    <name>HiveFile</name>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 を開けません: %2。</translation>
    </message>
    <message>
        <source>It belongs to %1 with permissions %2, and Rousewick runs as %3. To use it again, give it back to you, for example with: sudo chown %3: %4</source>
        <translation>これは %1 が権限 %2 で所有しており、Rousewick は %3 として動いています。再び使うには自分の所有に戻してください。例: sudo chown %3: %4</translation>
    </message>
    <message>
        <source>A folder stands where the file should be; move it away.</source>
        <translation>ファイルがあるべき場所にフォルダーがあります。移動してください。</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file. Rousewick leaves it alone; move it away to keep settings again.</source>
        <translation>%1 は%2で、設定ファイルではありません。Rousewick は手を付けません。設定を再び保存するには移動してください。</translation>
    </message>
</context>
<context>
    <name>HiveText</name>
    <message>
        <source>the file is %1 MiB, more than the %2 MiB a settings file may be</source>
        <translation>ファイルは %1 MiB で、設定ファイルの上限 %2 MiB を超えています</translation>
    </message>
    <message>
        <source>unterminated key name</source>
        <translation>キー名が終わっていません</translation>
    </message>
    <message>
        <source>unknown root key</source>
        <translation>不明なルートキー</translation>
    </message>
    <message>
        <source>keys nested %1 deep, more than %2</source>
        <translation>キーが %1 段に入れ子になっており、上限 %2 を超えています</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>値の名前が終わっていません</translation>
    </message>
    <message>
        <source>not a key or a value: %1</source>
        <translation>キーでも値でもありません: %1</translation>
    </message>
    <message>
        <source>missing '=' after the value name</source>
        <translation>値の名前の後に「=」がありません</translation>
    </message>
    <message>
        <source>value data not understood</source>
        <translation>値のデータを理解できません</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>%1 文字より長い行</translation>
    </message>
    <message>
        <source>expected "%1"</source>
        <translation>「%1」が必要です</translation>
    </message>
    <message>
        <source>value outside of any key</source>
        <translation>どのキーにも属さない値</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>the file is empty or has no "%1" header</source>
        <translation>ファイルが空か、「%1」ヘッダーがありません</translation>
    </message>
</context>
<context>
    <name>LastSeen</name>
    <message>
        <source>%1 is %2, not a file Rousewick keeps; it is left alone</source>
        <translation>%1 は%2で、Rousewick が保持するファイルではありません。そのままにします</translation>
    </message>
</context>
<context>
    <name>MusicModule</name>
    <message>
        <source>Overflow</source>
        <translation>オーバーフローしました</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>型が一致しません</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be opened: %2.</source>
        <translation>再生リスト %1 を開けません: %2。</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2.</source>
        <translation>再生リスト %1 を読み取れません: %2。</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be written: %2.</source>
        <translation>再生リスト %1 を書き込めません: %2。</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>ファイル名がありません</translation>
    </message>
    <message>
        <source>Object doesn't support this property or method</source>
        <translation>オブジェクトはこのプロパティまたはメソッドをサポートしていません</translation>
    </message>
    <message>
        <source>The folder %1 cannot be searched.</source>
        <translation>フォルダー %1 を検索できません。</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>オブジェクトが必要です</translation>
    </message>
</context>
<context>
    <name>RousewickApp</name>
    <message>
        <source>Rousewick cannot save its settings (%1). It runs on with the settings it has, but changes made now will be lost when it ends.</source>
        <translation>Rousewick は設定を保存できません (%1)。今の設定のまま動き続けますが、今行った変更は終了時に失われます。</translation>
    </message>
    <message>
        <source>Rousewick cannot write its start-at-login entry %1 (%2).</source>
        <translation>Rousewick はログイン時の自動起動エントリ %1 を書き込めません (%2)。</translation>
    </message>
    <message>
        <source>Rousewick cannot use its settings file. %1

Until then it runs with its default settings and saves no changes; the settings in that file are kept as they are.</source>
        <translation>Rousewick は設定ファイルを使えません。%1

それまでは既定の設定で動き、変更を保存しません。そのファイルの設定はそのまま保持されます。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.</source>
        <translation>設定ファイル %1 を読み取れませんでした: %2。</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>%1 として保存しました。</translation>
    </message>
    <message>
        <source>Rousewick starts with its default settings.</source>
        <translation>Rousewick は既定の設定で起動します。</translation>
    </message>
    <message>
        <source>Rousewick runs as a native Wayland program here, because this session has no XWayland. Wayland does not let a program place its own windows or keep them above others, so the clock cannot stay on top, nor come back where you left it. Install XWayland (Debian package xwayland) and start Rousewick again to have both.</source>
        <translation>このセッションには XWayland がないため、Rousewick はここでネイティブの Wayland プログラムとして動いています。Wayland ではプログラムが自分のウィンドウを配置したり他のウィンドウの上に保ったりできないため、時計は最前面に留まることも、置いた場所に戻ることもできません。両方を使うには XWayland (Debian パッケージ xwayland) をインストールして Rousewick を起動し直してください。</translation>
    </message>
    <message>
        <source>ending with settings not saved: %1</source>
        <translation>設定を保存せずに終了します: %1</translation>
    </message>
    <message>
        <source>Rousewick is ending, but it could not save its settings (%1). The changes made since it last saved are lost.</source>
        <translation>Rousewick は終了しますが、設定を保存できませんでした (%1)。最後の保存以降の変更は失われます。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 は別のユーザーのものです</translation>
    </message>
    <message>
        <source>the runtime folder %1 is not a folder</source>
        <translation>ランタイムフォルダー %1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>the runtime folder %1 belongs to another user</source>
        <translation>ランタイムフォルダー %1 は別のユーザーのものです</translation>
    </message>
    <message>
        <source>the runtime folder %1 is open to other users (mode %2, not 0700)</source>
        <translation>ランタイムフォルダー %1 は他のユーザーに開かれています (モード %2、0700 ではありません)</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>%1 を作成できません: %2</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 は他のユーザーに開かれています</translation>
    </message>
    <message>
        <source>cannot lock %1.lock</source>
        <translation>%1.lock をロックできません</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>%1 で待ち受けできません: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user: %2</source>
        <translation>%1 はこのユーザーのプライベートフォルダーではありません: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 はこのユーザーのプライベートフォルダーではありません</translation>
    </message>
    <message>
        <source>Rousewick is not running for this user and display</source>
        <translation>Rousewick はこのユーザーとディスプレイでは動いていません</translation>
    </message>
    <message>
        <source>the running program does not answer</source>
        <translation>動いているプログラムが応答しません</translation>
    </message>
    <message>
        <source>the program listening at %1 is another user's</source>
        <translation>%1 で待ち受けているプログラムは別のユーザーのものです</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Use This Folder</source>
        <translation>このフォルダーを使う</translation>
    </message>
    <message>
        <source>Each ring plays one of the sound files in the folder shown, a different one each time.</source>
        <translation>鳴るたびに、表示されたフォルダーのサウンドファイルから毎回違うものを 1 つ再生します。</translation>
    </message>
</context>
<context>
    <name>TrayShell</name>
    <message>
        <source>no notification area is available; the clock runs without a tray icon.</source>
        <translation>通知領域がありません。時計はトレイアイコンなしで動きます。</translation>
    </message>
</context>
<context>
    <name>UpdateCheck::Fetch</name>
    <message>
        <source>cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>the answer is larger than %1 KiB</source>
        <translation>応答が %1 KiB を超えています</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>時間内に応答がありません</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP ステータス %1</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <translation>応答が大きすぎます</translation>
    </message>
</context>
<context>
    <name>WakeAlarm</name>
    <message>
        <source>its helper rousewick-wake is not installed beside it</source>
        <translation>ヘルパー rousewick-wake が隣にインストールされていません</translation>
    </message>
    <message>
        <source>only a user at this computer's own seat may set it to wake (not a remote login or a service)</source>
        <translation>このコンピューターの席にいるユーザーだけが起動を設定できます (リモートログインやサービスは不可)</translation>
    </message>
    <message>
        <source>this computer has no real-time clock that can wake it</source>
        <translation>このコンピューターには起こすことのできるリアルタイムクロックがありません</translation>
    </message>
    <message>
        <source>it lacks the right to wake the computer (the capability cap_wake_alarm)</source>
        <translation>コンピューターを起こす権限がありません (ケーパビリティ cap_wake_alarm)</translation>
    </message>
    <message>
        <source>its helper %1 cannot be started (%2)</source>
        <translation>ヘルパー %1 を起動できません (%2)</translation>
    </message>
    <message>
        <source>its waking timer could not be set: %1</source>
        <translation>起動タイマーを設定できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>Rousewick needs a desktop session (X11, or Wayland with XWayland)</source>
        <translation>Rousewick にはデスクトップセッション (X11、または XWayland のある Wayland) が必要です</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop, or set DISPLAY.</source>
        <translation>DISPLAY も WAYLAND_DISPLAY も設定されていません。デスクトップから起動するか、DISPLAY を設定してください。</translation>
    </message>
    <message>
        <source>it cannot reach the X display "%1".</source>
        <translation>X ディスプレイ「%1」に接続できません。</translation>
    </message>
    <message>
        <source>this Wayland session has no XWayland, and Qt's Wayland support (Debian package qt6-wayland) is not installed. Install xwayland or qt6-wayland.</source>
        <translation>この Wayland セッションには XWayland がなく、Qt の Wayland サポート (Debian パッケージ qt6-wayland) もインストールされていません。xwayland か qt6-wayland をインストールしてください。</translation>
    </message>
</context>
<context>
    <name>desktop::SleepWatch</name>
    <message>
        <source>Setting the computer to wake for the alarm</source>
        <translation>アラームのためにコンピューターの起動を設定しています</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Rousewick のロゴ</translation>
    </message>
    <message>
        <source>Rousewick help</source>
        <translation>Rousewick のヘルプ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>frmAlarms</name>
    <message>
        <source>Rousewick Alarms</source>
        <translation>Rousewick アラーム</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>アラームを追加</translation>
    </message>
    <message>
        <source>Remove Alarm</source>
        <translation>アラームを削除</translation>
    </message>
    <message>
        <source>Skip Next</source>
        <translation>次回をスキップ</translation>
    </message>
    <message>
        <source>Leaves out the alarm's next ring only; press again to have it ring after all.</source>
        <translation>アラームの次の 1 回だけを飛ばします。もう一度押すと結局鳴ります。</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>設定するアラーム時刻</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>時刻:</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>平日</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>週末</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1 回のみ</translation>
    </message>
    <message>
        <source>Rings at the next such time, then switches itself off.</source>
        <translation>次のその時刻に鳴り、その後自動的にオフになります。</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>ラベル:</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>サウンドを選択</translation>
    </message>
    <message>
        <source>Sound :</source>
        <translation>サウンド:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>スヌーズの分数</translation>
    </message>
    <message>
        <source>Snooze :</source>
        <translation>スヌーズ:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>制限なし</translation>
    </message>
    <message>
        <source>Snoozes allowed</source>
        <translation>許可するスヌーズ回数</translation>
    </message>
    <message>
        <source>How many times Snooze may be pressed for one ringing; then only Stop silences the alarm.</source>
        <translation>1 回の鳴動でスヌーズを押せる回数です。その後は停止でしかアラームを止められません。</translation>
    </message>
    <message>
        <source>Snoozes allowed :</source>
        <translation>許可するスヌーズ回数:</translation>
    </message>
    <message>
        <source>Gentle rise</source>
        <translation>徐々に大きく</translation>
    </message>
    <message>
        <source>Starts quiet and rises to full volume over this time, again after each snooze.</source>
        <translation>小さな音で始まり、この時間をかけて最大音量まで上がります。スヌーズの後も毎回同じです。</translation>
    </message>
    <message>
        <source>Gentle rise :</source>
        <translation>徐々に大きく:</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>鳴動を止めるまで</translation>
    </message>
    <message>
        <source>Unanswered this long, the alarm snoozes itself; after its last snooze it stops and tells you it was missed.</source>
        <translation>この時間応答がなければアラームは自動でスヌーズします。最後のスヌーズの後は止まり、逃したことを知らせます。</translation>
    </message>
    <message>
        <source>Stop ringing after :</source>
        <translation>鳴動を止めるまで:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>How loud the alarm's sound plays; a gentle rise rises to it.</source>
        <translation>アラーム音の大きさです。徐々に大きくする場合はこの音量まで上がります。</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>音量:</translation>
    </message>
    <message>
        <source>Snoozes by itself</source>
        <translation>自動スヌーズ</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>変更はその場で保存されます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Snoozes by itself :</source>
        <translation>自動スヌーズ:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation><numerusform>%n 秒</numerusform></translation>
    </message>
    <message>
        <source>Alarm Setup's alarm: not set</source>
        <translation>アラーム設定のアラーム: 未設定</translation>
    </message>
    <message>
        <source>(skips %1)</source>
        <translation>(%1 をスキップ)</translation>
    </message>
    <message>
        <source>(a stored value does not read)</source>
        <translation>(保存された値を読み取れません)</translation>
    </message>
    <message>
        <source>Rousewick's own</source>
        <translation>Rousewick 独自の音</translation>
    </message>
    <message>
        <source>Alarm Setup's alarm stays in the list; switch it off instead.</source>
        <translation>アラーム設定のアラームはリストに残ります。代わりにオフにしてください。</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm stays at %3.</source>
        <translation>「%1」は時刻ではありません。時計の表示どおり (例: %2)、または 7:30 や 19:30 のようにアラーム時刻を入力するか、リストから時を選んでください。アラームは %3 のままです。</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>時刻なし</translation>
    </message>
    <message>
        <source>Select Audio File for the Alarm</source>
        <translation>アラームのオーディオファイルを選択</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.ogg *.flac)</source>
        <translation>オーディオファイル (*.wav *.mp3 *.ogg *.flac)</translation>
    </message>
</context>
<context>
    <name>frmClock</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>The menu key or Shift+F10 opens the clock's menu; Space snoozes the alarm and Esc shuts it off.</source>
        <translation>メニューキーまたは Shift+F10 で時計のメニューを開きます。スペースでアラームをスヌーズし、Esc で止めます。</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>メインメニュー</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Alarms...</source>
        <translation>アラーム…</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>常に最前面</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>トレイに最小化</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Shut Off Alarm</source>
        <translation>アラームを止める</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Show Clock</source>
        <translation>時計を表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>このプログラムについて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>Double Click to Show Clock</source>
        <translation>ダブルクリックで時計を表示</translation>
    </message>
    <message>
        <source>Cannot wake the computer</source>
        <translation>コンピューターを起こせません</translation>
    </message>
    <message>
        <source>Rousewick %1, a desktop alarm clock.</source>
        <translation>Rousewick %1、デスクトップ用アラーム時計。</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Alarm Setup</source>
        <translation>アラーム設定</translation>
    </message>
    <message>
        <source>Clock Time :</source>
        <translation>現在時刻:</translation>
    </message>
    <message>
        <source>Alarm Time :</source>
        <translation>アラーム時刻:</translation>
    </message>
    <message>
        <source>Alarm Sound :</source>
        <translation>アラーム音:</translation>
    </message>
    <message>
        <source>Sleep Interval :</source>
        <translation>スヌーズ間隔:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Choose Alarm Time</source>
        <translation>アラーム時刻を選択</translation>
    </message>
    <message>
        <source>Sleep interval in minutes</source>
        <translation>スヌーズ間隔 (分)</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>設定するアラーム時刻</translation>
    </message>
    <message>
        <source>Disable Alarm</source>
        <translation>アラームを無効にする</translation>
    </message>
    <message>
        <source>Load Clock on Windows Startup</source>
        <translation>ログイン時に時計を起動</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>アラームを設定</translation>
    </message>
    <message>
        <source>Click to Set Wake Up Time after Choosing Alarm Time.</source>
        <translation>アラーム時刻を選んだ後、クリックして起床時刻を設定します。</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>サウンドを選択</translation>
    </message>
    <message>
        <source>Browse to Select Sound for Alarm. If No Selection is Made, Default Sound is Used.</source>
        <translation>参照してアラーム音を選びます。選ばなければ既定の音を使います。</translation>
    </message>
    <message>
        <source>Set Sleep Timer</source>
        <translation>スヌーズを設定</translation>
    </message>
    <message>
        <source>Click to Set Sleep Timer after Choosing Timer Interval.</source>
        <translation>間隔を選んだ後、クリックしてスヌーズを設定します。</translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation>設定を適用</translation>
    </message>
    <message>
        <source>Click to Save Settings and Exit this Window.</source>
        <translation>クリックすると設定を保存してこのウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Click to Check for Program Update. Must Be Connected to the Internet.</source>
        <translation>クリックしてプログラムの更新を確認します。インターネット接続が必要です。</translation>
    </message>
    <message>
        <source>stays set for %1.</source>
        <translation>は %1 のまま設定されています。</translation>
    </message>
    <message>
        <source>is not set.</source>
        <translation>は設定されていません。</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm %3</source>
        <translation>「%1」は時刻ではありません。時計の表示どおり (例: %2)、または 7:30 や 19:30 のようにアラーム時刻を入力するか、リストから時を選んでください。アラーム%3</translation>
    </message>
    <message>
        <source>No sound device is available, so the alarm cannot be heard. It will still show itself at %1.</source>
        <translation>使えるサウンドデバイスがないため、アラームは聞こえません。それでも %1 に表示されます。</translation>
    </message>
    <message>
        <source>Select Audio File for AlarmSound</source>
        <translation>アラーム音のオーディオファイルを選択</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3)</source>
        <translation>オーディオファイル (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>The sleep interval must be a whole number of minutes from 1 to 32767. It stays at %1.</source>
        <translation>スヌーズ間隔は 1 から 32767 までの整数の分でなければなりません。%1 のままです。</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Keep it awake until the alarm rings.</source>
        <translation>アラームが鳴るまで起こしたままにしてください。</translation>
    </message>
    <message>
        <source>All alarms: next %1</source>
        <translation>すべてのアラーム: 次は %1</translation>
    </message>
    <message>
        <source>All alarms: %1</source>
        <translation>すべてのアラーム: %1</translation>
    </message>
</context>
<context>
    <name>frmRinging</name>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Esc or Enter</source>
        <translation>Esc または Enter</translation>
    </message>
    <message>
        <source>Alarm: %1</source>
        <translation>アラーム: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Rousewick のロゴ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>frmUpChek</name>
    <message>
        <source>Rousewick Updater</source>
        <translation>Rousewick 更新</translation>
    </message>
    <message>
        <source>Latest Version is</source>
        <translation>最新バージョン</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>更新の状態</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Update Rousewick</source>
        <translation>Rousewick を更新</translation>
    </message>
    <message>
        <source>Your Rousewick Version is %1</source>
        <translation>お使いの Rousewick のバージョンは %1 です</translation>
    </message>
    <message>
        <source>Updater Error</source>
        <translation>更新エラー</translation>
    </message>
    <message>
        <source>Connection to Update Site Not Available, Check Internet Connection, Try Later</source>
        <translation>更新サイトに接続できません。インターネット接続を確認して、後でもう一度試してください。</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>更新を確認しています</translation>
    </message>
    <message>
        <source>Update Available to %1</source>
        <translation>%1 への更新があります</translation>
    </message>
    <message>
        <source>No Updates Available</source>
        <translation>更新はありません</translation>
    </message>
    <message>
        <source>The updater %1 could not be started (%2). Rousewick keeps running.</source>
        <translation>更新プログラム %1 を起動できませんでした (%2)。Rousewick は動き続けます。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the running clock answered "%1"</source>
        <translation>動いている時計が「%1」と応答しました</translation>
    </message>
    <message>
        <source>the settings file %1 does not read (%2).</source>
        <translation>設定ファイル %1 を読み取れません (%2)。</translation>
    </message>
    <message>
        <source>Try 'rousewick --help'.</source>
        <translation>「rousewick --help」を試してください。</translation>
    </message>
    <message>
        <source>%1; a second start will not find this one.</source>
        <translation>%1。2 回目の起動ではこの時計は見つかりません。</translation>
    </message>
</context>
<context>
    <name>modRegSettings</name>
    <message>
        <source>Rousewick cannot save the setting "%1": its text is %2 bytes long, and a setting holds at most %3. The previous value is kept.</source>
        <translation>Rousewick は設定「%1」を保存できません: その内容は %2 バイトで、1 つの設定に入るのは最大 %3 バイトです。以前の値を保持します。</translation>
    </message>
</context>
</TS>