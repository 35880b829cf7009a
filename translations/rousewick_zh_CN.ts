<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlarmEngine</name>
    <message>
        <source>Rousewick missed the alarm set for %1: the computer was off or asleep, or Rousewick was not running, at that time (%2). A computer that hibernates (as suspend-then-hibernate does after its delay) cannot be woken by any timer.</source>
        <translation>Rousewick 错过了设在 %1 的闹钟：当时 (%2) 电脑已关机或处于睡眠状态，或者 Rousewick 没有运行。处于休眠状态的电脑（如 suspend-then-hibernate 在其延迟之后所做的那样）无法被任何定时器唤醒。</translation>
    </message>
    <message>
        <source>The alarm at %1 may not be heard: %2</source>
        <translation>%1 的闹钟可能听不到：%2</translation>
    </message>
    <message>
        <source>At %1 %2.</source>
        <translation>在 %1 %2。</translation>
    </message>
    <message>
        <source>Alarm: it is %1. No sound device is available, so the alarm cannot be heard.</source>
        <translation>闹钟：现在是 %1。没有可用的声音设备，因此听不到闹钟。</translation>
    </message>
    <message>
        <source>Alarm: the sound server went away, so the alarm cannot be heard. Rousewick keeps trying to reach it.</source>
        <translation>闹钟：声音服务器已消失，因此听不到闹钟。Rousewick 会继续尝试连接它。</translation>
    </message>
    <message>
        <source>Alarm: the sound is back, and the alarm can be heard again.</source>
        <translation>闹钟：声音已恢复，又能听到闹钟了。</translation>
    </message>
    <message>
        <source>%1 (rang %2, snoozed %3)</source>
        <translation>%1（响了 %2，贪睡 %3）</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 次</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation><numerusform>%n 次</numerusform></translation>
    </message>
    <message>
        <source>Missed alarm: %1. Nobody silenced it, so it stopped by itself.</source>
        <translation>错过的闹钟：%1。没有人关闭它，所以它自己停止了。</translation>
    </message>
    <message>
        <source>it plays for less than a second</source>
        <translation>它播放不到一秒</translation>
    </message>
    <message>
        <source>it is not a sound file that can be played</source>
        <translation>这不是可播放的声音文件</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>找不到该文件</translation>
    </message>
    <message>
        <source>the folder holds no sound file that can be played</source>
        <translation>该文件夹中没有可播放的声音文件</translation>
    </message>
    <message>
        <source>The alarm sound "%1" cannot be played (%2). Rousewick's own alarm sound is playing instead.</source>
        <translation>无法播放闹钟声音“%1”（%2）。改为播放 Rousewick 自带的闹钟声音。</translation>
    </message>
    <message>
        <source>Rousewick's alarm sound "%1" cannot be played (%2): the installation is damaged.%3 Reinstalling Rousewick mends it.</source>
        <translation>无法播放 Rousewick 的闹钟声音“%1”（%2）：安装已损坏。%3 重新安装 Rousewick 即可修复。</translation>
    </message>
    <message>
        <source>The sound built into the program is playing instead.</source>
        <translation>改为播放程序内置的声音。</translation>
    </message>
    <message>
        <source>Rousewick's own alarm sound cannot be played either: the alarm is silent. Check the installation.</source>
        <translation>Rousewick 自带的闹钟声音也无法播放：闹钟没有声音。请检查安装。</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>the stored value %1 does not read; Alarm Setup's alarm rings the plain way until it is changed in the Alarms window.</source>
        <translation>无法读取保存的值 %1；在“闹钟”窗口中更改之前，闹钟设置的闹钟以简单方式响铃。</translation>
    </message>
    <message>
        <source>Alarm %1 is off: its stored value %2 does not read. It is kept as it is until you change the alarm.</source>
        <translation>闹钟 %1 已关闭：无法读取其保存的值 %2。在您更改该闹钟之前将保持原样。</translation>
    </message>
    <message>
        <source>No alarm is set.</source>
        <translation>未设置闹钟。</translation>
    </message>
</context>
<context>
    <name>AlarmNews</name>
    <message>
        <source>Skip %1</source>
        <translation>跳过 %1</translation>
    </message>
    <message>
        <source>Ringing: %1</source>
        <translation>正在响铃：%1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>Snoozing until %1; the alarm rings again then.</source>
        <translation>贪睡至 %1；届时闹钟将再次响起。</translation>
    </message>
    <message>
        <source>The alarm goes on ringing until you choose Snooze or Stop; closing this notice does not stop it.</source>
        <translation>闹钟会一直响，直到您选择“贪睡”或“停止”；关闭此通知不会停止它。</translation>
    </message>
    <message>
        <source>No snoozes are left.</source>
        <translation>没有剩余的贪睡次数。</translation>
    </message>
    <message>
        <source>1 snooze is left.</source>
        <translation>还剩 1 次贪睡。</translation>
    </message>
    <message numerus="yes">
        <source>%n snoozes are left.</source>
        <translation><numerusform>还剩 %n 次贪睡。</numerusform></translation>
    </message>
    <message>
        <source>Show Clock</source>
        <translation>显示时钟</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>贪睡</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Missed alarm: %1</source>
        <translation>错过的闹钟：%1</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>错过的闹钟</translation>
    </message>
</context>
<context>
    <name>AlarmRules</name>
    <message>
        <source>Once</source>
        <translation>仅一次</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 天 %2 小时</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1（%2 后）</translation>
    </message>
    <message>
        <source>the sound "%1" cannot be played (%2), so Rousewick's own sound will ring; choose another in Alarm Setup.</source>
        <translation>无法播放声音“%1”（%2），因此将响起 Rousewick 自带的声音；请在闹钟设置中另选一个。</translation>
    </message>
    <message>
        <source>Rousewick's own sound cannot be played (%1): the installation is damaged; reinstall Rousewick.</source>
        <translation>无法播放 Rousewick 自带的声音（%1）：安装已损坏；请重新安装 Rousewick。</translation>
    </message>
    <message>
        <source>no sound server answers (PulseAudio or PipeWire). Start it, or log out and back in.</source>
        <translation>没有声音服务器应答（PulseAudio 或 PipeWire）。请启动它，或注销后重新登录。</translation>
    </message>
    <message>
        <source>the sound server has no sound card to play on (its output is "%1"). Check that the sound card is there and not switched off in the sound settings.</source>
        <translation>声音服务器没有可以播放的声卡（其输出为“%1”）。请检查声卡是否存在，且未在声音设置中关闭。</translation>
    </message>
    <message>
        <source>nothing is plugged into the sound output "%1". Plug in the speakers or headphones, or choose another output.</source>
        <translation>声音输出“%1”上没有插入任何设备。请插入扬声器或耳机，或选择其他输出。</translation>
    </message>
    <message>
        <source>the output "%1" is muted: the alarm will unmute it while it rings</source>
        <translation>输出“%1”已静音：闹钟响铃期间将取消静音</translation>
    </message>
    <message>
        <source>the output "%1" is at %2 %: the alarm will turn it up while it rings</source>
        <translation>输出“%1”的音量为 %2 %：闹钟响铃期间将调高音量</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation><numerusform>%n 分钟</numerusform></translation>
    </message>
</context>
<context>
    <name>AlarmWatch</name>
    <message>
        <source>Cannot wake this computer from sleep: %1.</source>
        <translation>无法将这台电脑从睡眠中唤醒：%1。</translation>
    </message>
    <message>
        <source>Keep the computer awake (do not suspend it, keep the lid open) until the alarm rings.</source>
        <translation>请让电脑保持唤醒（不要睡眠，保持盖子打开），直到闹钟响起。</translation>
    </message>
    <message>
        <source>Installing Rousewick's package gives it the right to wake the computer; or, as root: setcap cap_wake_alarm+ep %1</source>
        <translation>安装 Rousewick 的软件包会授予它唤醒电脑的权限；或者以 root 身份运行：setcap cap_wake_alarm+ep %1</translation>
    </message>
    <message>
        <source>cannot keep when the alarms were last looked at in %1 (%2); after a restart, alarms missed meanwhile may not be told.</source>
        <translation>无法在 %1 中记录上次查看闹钟的时间（%2）；重新启动后，期间错过的闹钟可能不会被告知。</translation>
    </message>
</context>
<context>
    <name>AudioSink</name>
    <message>
        <source>Alarm sound</source>
        <translation>闹钟声音</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>意外的参数 %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 和 %2 不能同时使用</translation>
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
        <translation>用法：rousewick [选项]
桌面闹钟。不带选项时启动时钟，或显示该用户和显示器上已在运行的时钟。

作用于正在运行的时钟的选项：
  --show       显示时钟（同托盘菜单中的“显示时钟”）
  --snooze     让正在响的闹钟贪睡（同时钟菜单中的“贪睡”）
  --shut-off   关闭闹钟（同“关闭闹钟”）
  --quit       保存时钟设置并退出（同“退出”）
没有时钟在运行时，这些选项以状态 1 和一条消息结束。
  --alarms     打开“Rousewick 闹钟”，如无时钟运行则启动它
  --next       显示下一个将响的闹钟，如“周二 07:00:00 工作（7 小时 12 分钟后）”
               或“未设置闹钟。”，来自正在运行的时钟或设置文件

  --help       显示此帮助并退出
  --version    显示版本并退出

设置保存在 $XDG_CONFIG_HOME/rousewick/registry.reg
（默认为 ~/.config/rousewick/registry.reg）。
</translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 是%2，不是文件夹</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>普通文件</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>命名管道（FIFO）</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>字符设备</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>块设备</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>非普通文件</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 未指向任何文件</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>cannot reach the folder %1: %2</source>
        <translation>无法访问文件夹 %1：%2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>无法打开文件夹 %1：%2</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>无法检查 %1：%2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that belongs to %2, not to you (%3), so Rousewick does not follow it. Remove it, or make a link of your own there.</source>
        <translation>%1 是属于 %2 而不是您（%3）的符号链接，因此 Rousewick 不会跟随它。请删除它，或在那里创建您自己的链接。</translation>
    </message>
    <message>
        <source>cannot read the link %1</source>
        <translation>无法读取链接 %1</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links</source>
        <translation>%1：符号链接层级过多</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file; Rousewick leaves it alone</source>
        <translation>%1 是%2，不是设置文件；Rousewick 不会动它</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 (its new text is in %3)</source>
        <translation>无法替换 %1：%2（其新内容在 %3 中）</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended, and could not be mended (%2); its whole text is in %3.</source>
        <translation>Rousewick 上次结束时正在写入设置文件 %1，且无法修复（%2）；其全部内容在 %3 中。</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended; its whole text was kept aside and has been put back.</source>
        <translation>Rousewick 上次结束时正在写入设置文件 %1；其全部内容已另行保存，现已恢复。</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>颜色(&amp;C)…</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>颜色样本</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>HearingCheck</name>
    <message>
        <source>it takes %1 seconds to read, so the alarm would start late</source>
        <translation>读取需要 %1 秒，因此闹钟会延迟开始</translation>
    </message>
</context>
<context>
    <name>HiveFile</name>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>It belongs to %1 with permissions %2, and Rousewick runs as %3. To use it again, give it back to you, for example with: sudo chown %3: %4</source>
        <translation>它属于 %1，权限为 %2，而 Rousewick 以 %3 身份运行。要再次使用它，请将其归还给您，例如：sudo chown %3: %4</translation>
    </message>
    <message>
        <source>A folder stands where the file should be; move it away.</source>
        <translation>文件所在位置是一个文件夹；请将其移走。</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file. Rousewick leaves it alone; move it away to keep settings again.</source>
        <translation>%1 是%2，不是设置文件。Rousewick 不会动它；请将其移走以便再次保存设置。</translation>
    </message>
</context>
<context>
    <name>HiveText</name>
    <message>
        <source>the file is %1 MiB, more than the %2 MiB a settings file may be</source>
        <translation>该文件大小为 %1 MiB，超过了设置文件允许的 %2 MiB</translation>
    </message>
    <message>
        <source>unterminated key name</source>
        <translation>键名未结束</translation>
    </message>
    <message>
        <source>unknown root key</source>
        <translation>未知的根键</translation>
    </message>
    <message>
        <source>keys nested %1 deep, more than %2</source>
        <translation>键嵌套了 %1 层，超过 %2</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>值名未结束</translation>
    </message>
    <message>
        <source>not a key or a value: %1</source>
        <translation>既不是键也不是值：%1</translation>
    </message>
    <message>
        <source>missing '=' after the value name</source>
        <translation>值名后缺少“=”</translation>
    </message>
    <message>
        <source>value data not understood</source>
        <translation>无法理解值数据</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>超过 %1 个字符</translation>
    </message>
    <message>
        <source>expected "%1"</source>
        <translation>应为“%1”</translation>
    </message>
    <message>
        <source>value outside of any key</source>
        <translation>值不在任何键中</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>the file is empty or has no "%1" header</source>
        <translation>文件为空或没有“%1”标头</translation>
    </message>
</context>
<context>
    <name>LastSeen</name>
    <message>
        <source>%1 is %2, not a file Rousewick keeps; it is left alone</source>
        <translation>%1 是%2，不是 Rousewick 保存的文件；将保持不动</translation>
    </message>
</context>
<context>
    <name>MusicModule</name>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>类型不匹配</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be opened: %2.</source>
        <translation>无法打开播放列表 %1：%2。</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2.</source>
        <translation>无法读取播放列表 %1：%2。</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be written: %2.</source>
        <translation>无法写入播放列表 %1：%2。</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>没有文件名</translation>
    </message>
    <message>
        <source>Object doesn't support this property or method</source>
        <translation>对象不支持此属性或方法</translation>
    </message>
    <message>
        <source>The folder %1 cannot be searched.</source>
        <translation>无法搜索文件夹 %1。</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>需要对象</translation>
    </message>
</context>
<context>
    <name>RousewickApp</name>
    <message>
        <source>Rousewick cannot save its settings (%1). It runs on with the settings it has, but changes made now will be lost when it ends.</source>
        <translation>Rousewick 无法保存其设置（%1）。它会以现有设置继续运行，但现在所做的更改将在退出时丢失。</translation>
    </message>
    <message>
        <source>Rousewick cannot write its start-at-login entry %1 (%2).</source>
        <translation>Rousewick 无法写入其登录时启动项 %1（%2）。</translation>
    </message>
    <message>
        <source>Rousewick cannot use its settings file. %1

Until then it runs with its default settings and saves no changes; the settings in that file are kept as they are.</source>
        <translation>Rousewick 无法使用其设置文件。%1

在此之前，它以默认设置运行且不保存任何更改；该文件中的设置保持原样。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.</source>
        <translation>无法读取设置文件 %1：%2。</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>已将其保存为 %1。</translation>
    </message>
    <message>
        <source>Rousewick starts with its default settings.</source>
        <translation>Rousewick 以默认设置启动。</translation>
    </message>
    <message>
        <source>Rousewick runs as a native Wayland program here, because this session has no XWayland. Wayland does not let a program place its own windows or keep them above others, so the clock cannot stay on top, nor come back where you left it. Install XWayland (Debian package xwayland) and start Rousewick again to have both.</source>
        <translation>由于此会话没有 XWayland，Rousewick 在这里作为原生 Wayland 程序运行。Wayland 不允许程序自行放置窗口或将其保持在其他窗口之上，因此时钟既无法置顶，也无法回到您离开时的位置。请安装 XWayland（Debian 软件包 xwayland）并重新启动 Rousewick 以获得这两项功能。</translation>
    </message>
    <message>
        <source>ending with settings not saved: %1</source>
        <translation>在设置未保存的情况下退出：%1</translation>
    </message>
    <message>
        <source>Rousewick is ending, but it could not save its settings (%1). The changes made since it last saved are lost.</source>
        <translation>Rousewick 正在退出，但无法保存其设置（%1）。自上次保存以来所做的更改已丢失。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 属于另一个用户</translation>
    </message>
    <message>
        <source>the runtime folder %1 is not a folder</source>
        <translation>运行时文件夹 %1 不是文件夹</translation>
    </message>
    <message>
        <source>the runtime folder %1 belongs to another user</source>
        <translation>运行时文件夹 %1 属于另一个用户</translation>
    </message>
    <message>
        <source>the runtime folder %1 is open to other users (mode %2, not 0700)</source>
        <translation>运行时文件夹 %1 对其他用户开放（模式 %2，而非 0700）</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 对其他用户开放</translation>
    </message>
    <message>
        <source>cannot lock %1.lock</source>
        <translation>无法锁定 %1.lock</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>无法在 %1 上监听：%2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user: %2</source>
        <translation>%1 不是该用户的私有文件夹：%2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 不是该用户的私有文件夹</translation>
    </message>
    <message>
        <source>Rousewick is not running for this user and display</source>
        <translation>Rousewick 没有为该用户和显示器运行</translation>
    </message>
    <message>
        <source>the running program does not answer</source>
        <translation>正在运行的程序没有应答</translation>
    </message>
    <message>
        <source>the program listening at %1 is another user's</source>
        <translation>在 %1 上监听的程序属于另一个用户</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Use This Folder</source>
        <translation>使用此文件夹</translation>
    </message>
    <message>
        <source>Each ring plays one of the sound files in the folder shown, a different one each time.</source>
        <translation>每次响铃播放所示文件夹中的一个声音文件，每次都不同。</translation>
    </message>
</context>
<context>
    <name>TrayShell</name>
    <message>
        <source>no notification area is available; the clock runs without a tray icon.</source>
        <translation>没有可用的通知区域；时钟将在没有托盘图标的情况下运行。</translation>
    </message>
</context>
<context>
    <name>UpdateCheck::Fetch</name>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>the answer is larger than %1 KiB</source>
        <translation>应答超过 %1 KiB</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>未及时应答</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP 状态 %1</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <translation>应答过大</translation>
    </message>
</context>
<context>
    <name>WakeAlarm</name>
    <message>
        <source>its helper rousewick-wake is not installed beside it</source>
        <translation>其辅助程序 rousewick-wake 未安装在旁边</translation>
    </message>
    <message>
        <source>only a user at this computer's own seat may set it to wake (not a remote login or a service)</source>
        <translation>只有在这台电脑自己座席上的用户才能设置唤醒（远程登录或服务不行）</translation>
    </message>
    <message>
        <source>this computer has no real-time clock that can wake it</source>
        <translation>这台电脑没有能唤醒它的实时时钟</translation>
    </message>
    <message>
        <source>it lacks the right to wake the computer (the capability cap_wake_alarm)</source>
        <translation>它没有唤醒电脑的权限（能力 cap_wake_alarm）</translation>
    </message>
    <message>
        <source>its helper %1 cannot be started (%2)</source>
        <translation>无法启动其辅助程序 %1（%2）</translation>
    </message>
    <message>
        <source>its waking timer could not be set: %1</source>
        <translation>无法设置其唤醒定时器：%1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>Rousewick needs a desktop session (X11, or Wayland with XWayland)</source>
        <translation>Rousewick 需要桌面会话（X11，或带 XWayland 的 Wayland）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop, or set DISPLAY.</source>
        <translation>DISPLAY 和 WAYLAND_DISPLAY 都未设置。请从桌面启动它，或设置 DISPLAY。</translation>
    </message>
    <message>
        <source>it cannot reach the X display "%1".</source>
        <translation>无法连接到 X 显示“%1”。</translation>
    </message>
    <message>
        <source>this Wayland session has no XWayland, and Qt's Wayland support (Debian package qt6-wayland) is not installed. Install xwayland or qt6-wayland.</source>
        <translation>此 Wayland 会话没有 XWayland，且未安装 Qt 的 Wayland 支持（Debian 软件包 qt6-wayland）。请安装 xwayland 或 qt6-wayland。</translation>
    </message>
</context>
<context>
    <name>desktop::SleepWatch</name>
    <message>
        <source>Setting the computer to wake for the alarm</source>
        <translation>正在设置电脑为闹钟唤醒</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Rousewick 标志</translation>
    </message>
    <message>
        <source>Rousewick help</source>
        <translation>Rousewick 帮助</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>frmAlarms</name>
    <message>
        <source>Rousewick Alarms</source>
        <translation>Rousewick 闹钟</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>添加闹钟</translation>
    </message>
    <message>
        <source>Remove Alarm</source>
        <translation>删除闹钟</translation>
    </message>
    <message>
        <source>Skip Next</source>
        <translation>跳过下一次</translation>
    </message>
    <message>
        <source>Leaves out the alarm's next ring only; press again to have it ring after all.</source>
        <translation>只跳过闹钟的下一次响铃；再按一次则照常响铃。</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>要设置的闹钟时间</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>周末</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>仅一次</translation>
    </message>
    <message>
        <source>Rings at the next such time, then switches itself off.</source>
        <translation>在下一个这样的时间响铃，然后自动关闭。</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>标签：</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>选择声音</translation>
    </message>
    <message>
        <source>Sound :</source>
        <translation>声音：</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>贪睡分钟数</translation>
    </message>
    <message>
        <source>Snooze :</source>
        <translation>贪睡：</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Snoozes allowed</source>
        <translation>允许的贪睡次数</translation>
    </message>
    <message>
        <source>How many times Snooze may be pressed for one ringing; then only Stop silences the alarm.</source>
        <translation>一次响铃中可以按“贪睡”的次数；之后只有“停止”能让闹钟安静。</translation>
    </message>
    <message>
        <source>Snoozes allowed :</source>
        <translation>允许的贪睡次数：</translation>
    </message>
    <message>
        <source>Gentle rise</source>
        <translation>渐强</translation>
    </message>
    <message>
        <source>Starts quiet and rises to full volume over this time, again after each snooze.</source>
        <translation>从小声开始，在这段时间内升到全音量，每次贪睡后重新开始。</translation>
    </message>
    <message>
        <source>Gentle rise :</source>
        <translation>渐强：</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>停止响铃于</translation>
    </message>
    <message>
        <source>Unanswered this long, the alarm snoozes itself; after its last snooze it stops and tells you it was missed.</source>
        <translation>这么长时间无人应答，闹钟将自动贪睡；最后一次贪睡后它会停止并告诉您已错过。</translation>
    </message>
    <message>
        <source>Stop ringing after :</source>
        <translation>停止响铃于：</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>How loud the alarm's sound plays; a gentle rise rises to it.</source>
        <translation>闹钟声音的响度；渐强会升到此音量。</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>Snoozes by itself</source>
        <translation>自动贪睡</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>更改会随时保存。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Snoozes by itself :</source>
        <translation>自动贪睡：</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation><numerusform>%n 秒</numerusform></translation>
    </message>
    <message>
        <source>Alarm Setup's alarm: not set</source>
        <translation>闹钟设置的闹钟：未设置</translation>
    </message>
    <message>
        <source>(skips %1)</source>
        <translation>（跳过 %1）</translation>
    </message>
    <message>
        <source>(a stored value does not read)</source>
        <translation>（无法读取保存的值）</translation>
    </message>
    <message>
        <source>Rousewick's own</source>
        <translation>Rousewick 自带</translation>
    </message>
    <message>
        <source>Alarm Setup's alarm stays in the list; switch it off instead.</source>
        <translation>闹钟设置的闹钟保留在列表中；请改为关闭它。</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm stays at %3.</source>
        <translation>“%1”不是时间。请按时钟显示的格式输入闹钟时间，如 %2，或输入 7:30 或 19:30，或从列表中选择一个小时。闹钟仍为 %3。</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>无时间</translation>
    </message>
    <message>
        <source>Select Audio File for the Alarm</source>
        <translation>选择闹钟的音频文件</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.ogg *.flac)</source>
        <translation>音频文件 (*.wav *.mp3 *.ogg *.flac)</translation>
    </message>
</context>
<context>
    <name>frmClock</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>The menu key or Shift+F10 opens the clock's menu; Space snoozes the alarm and Esc shuts it off.</source>
        <translation>菜单键或 Shift+F10 打开时钟菜单；空格键让闹钟贪睡，Esc 关闭闹钟。</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Alarms...</source>
        <translation>闹钟…</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>最小化到托盘</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>贪睡</translation>
    </message>
    <message>
        <source>Shut Off Alarm</source>
        <translation>关闭闹钟</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;Show Clock</source>
        <translation>显示时钟(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Double Click to Show Clock</source>
        <translation>双击显示时钟</translation>
    </message>
    <message>
        <source>Cannot wake the computer</source>
        <translation>无法唤醒电脑</translation>
    </message>
    <message>
        <source>Rousewick %1, a desktop alarm clock.</source>
        <translation>Rousewick %1，桌面闹钟。</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Alarm Setup</source>
        <translation>闹钟设置</translation>
    </message>
    <message>
        <source>Clock Time :</source>
        <translation>时钟时间：</translation>
    </message>
    <message>
        <source>Alarm Time :</source>
        <translation>闹钟时间：</translation>
    </message>
    <message>
        <source>Alarm Sound :</source>
        <translation>闹钟声音：</translation>
    </message>
    <message>
        <source>Sleep Interval :</source>
        <translation>贪睡间隔：</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Choose Alarm Time</source>
        <translation>选择闹钟时间</translation>
    </message>
    <message>
        <source>Sleep interval in minutes</source>
        <translation>贪睡间隔（分钟）</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>要设置的闹钟时间</translation>
    </message>
    <message>
        <source>Disable Alarm</source>
        <translation>停用闹钟</translation>
    </message>
    <message>
        <source>Load Clock on Windows Startup</source>
        <translation>登录时启动时钟</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>设置闹钟</translation>
    </message>
    <message>
        <source>Click to Set Wake Up Time after Choosing Alarm Time.</source>
        <translation>选择闹钟时间后单击以设置起床时间。</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>选择声音</translation>
    </message>
    <message>
        <source>Browse to Select Sound for Alarm. If No Selection is Made, Default Sound is Used.</source>
        <translation>浏览以选择闹钟声音。如不选择，则使用默认声音。</translation>
    </message>
    <message>
        <source>Set Sleep Timer</source>
        <translation>设置贪睡</translation>
    </message>
    <message>
        <source>Click to Set Sleep Timer after Choosing Timer Interval.</source>
        <translation>选择间隔后单击以设置贪睡。</translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation>接受设置</translation>
    </message>
    <message>
        <source>Click to Save Settings and Exit this Window.</source>
        <translation>单击以保存设置并关闭此窗口。</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Click to Check for Program Update. Must Be Connected to the Internet.</source>
        <translation>单击以检查程序更新。必须连接到互联网。</translation>
    </message>
    <message>
        <source>stays set for %1.</source>
        <translation>仍设置为 %1。</translation>
    </message>
    <message>
        <source>is not set.</source>
        <translation>未设置。</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm %3</source>
        <translation>“%1”不是时间。请按时钟显示的格式输入闹钟时间，如 %2，或输入 7:30 或 19:30，或从列表中选择一个小时。闹钟%3</translation>
    </message>
    <message>
        <source>No sound device is available, so the alarm cannot be heard. It will still show itself at %1.</source>
        <translation>没有可用的声音设备，因此听不到闹钟。它仍会在 %1 显示。</translation>
    </message>
    <message>
        <source>Select Audio File for AlarmSound</source>
        <translation>选择闹钟声音的音频文件</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3)</source>
        <translation>音频文件 (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>The sleep interval must be a whole number of minutes from 1 to 32767. It stays at %1.</source>
        <translation>贪睡间隔必须是 1 到 32767 之间的整数分钟。仍为 %1。</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Keep it awake until the alarm rings.</source>
        <translation>请让它保持唤醒，直到闹钟响起。</translation>
    </message>
    <message>
        <source>All alarms: next %1</source>
        <translation>所有闹钟：下一个 %1</translation>
    </message>
    <message>
        <source>All alarms: %1</source>
        <translation>所有闹钟：%1</translation>
    </message>
</context>
<context>
    <name>frmRinging</name>
    <message>
        <source>Snooze</source>
        <translation>贪睡</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Esc or Enter</source>
        <translation>Esc 或 Enter</translation>
    </message>
    <message>
        <source>Alarm: %1</source>
        <translation>闹钟：%1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Rousewick 标志</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>frmUpChek</name>
    <message>
        <source>Rousewick Updater</source>
        <translation>Rousewick 更新程序</translation>
    </message>
    <message>
        <source>Latest Version is</source>
        <translation>最新版本为</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>更新状态</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Update Rousewick</source>
        <translation>更新 Rousewick</translation>
    </message>
    <message>
        <source>Your Rousewick Version is %1</source>
        <translation>您的 Rousewick 版本为 %1</translation>
    </message>
    <message>
        <source>Updater Error</source>
        <translation>更新程序错误</translation>
    </message>
    <message>
        <source>Connection to Update Site Not Available, Check Internet Connection, Try Later</source>
        <translation>无法连接到更新站点。请检查互联网连接，稍后再试。</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>正在检查更新</translation>
    </message>
    <message>
        <source>Update Available to %1</source>
        <translation>可更新到 %1</translation>
    </message>
    <message>
        <source>No Updates Available</source>
        <translation>没有可用的更新</translation>
    </message>
    <message>
        <source>The updater %1 could not be started (%2). Rousewick keeps running.</source>
        <translation>无法启动更新程序 %1（%2）。Rousewick 继续运行。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the running clock answered "%1"</source>
        <translation>正在运行的时钟应答“%1”</translation>
    </message>
    <message>
        <source>the settings file %1 does not read (%2).</source>
        <translation>无法读取设置文件 %1（%2）。</translation>
    </message>
    <message>
        <source>Try 'rousewick --help'.</source>
        <translation>请尝试“rousewick --help”。</translation>
    </message>
    <message>
        <source>%1; a second start will not find this one.</source>
        <translation>%1；第二次启动将找不到此时钟。</translation>
    </message>
</context>
<context>
    <name>modRegSettings</name>
    <message>
        <source>Rousewick cannot save the setting "%1": its text is %2 bytes long, and a setting holds at most %3. The previous value is kept.</source>
        <translation>Rousewick 无法保存设置“%1”：其文本长 %2 字节，而一项设置最多容纳 %3。保留之前的值。</translation>
    </message>
</context>
</TS>