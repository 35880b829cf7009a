<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl_PL">
<context>
    <name>AlarmEngine</name>
    <message>
        <source>Rousewick missed the alarm set for %1: the computer was off or asleep, or Rousewick was not running, at that time (%2). A computer that hibernates (as suspend-then-hibernate does after its delay) cannot be woken by any timer.</source>
        <translation>Rousewick przegapił alarm ustawiony na %1: komputer był wtedy (%2) wyłączony lub uśpiony albo Rousewick nie działał. Komputera w hibernacji (do której suspend-then-hibernate przechodzi po swoim czasie) nie obudzi żaden czasomierz.</translation>
    </message>
    <message>
        <source>The alarm at %1 may not be heard: %2</source>
        <translation>Alarm o %1 może nie być słyszalny: %2</translation>
    </message>
    <message>
        <source>At %1 %2.</source>
        <translation>O %1 %2.</translation>
    </message>
    <message>
        <source>Alarm: it is %1. No sound device is available, so the alarm cannot be heard.</source>
        <translation>Alarm: jest %1. Żadne urządzenie dźwiękowe nie jest dostępne, więc alarmu nie będzie słychać.</translation>
    </message>
    <message>
        <source>Alarm: the sound server went away, so the alarm cannot be heard. Rousewick keeps trying to reach it.</source>
        <translation>Alarm: serwer dźwięku zniknął, więc alarmu nie będzie słychać. Rousewick nadal próbuje się z nim połączyć.</translation>
    </message>
    <message>
        <source>Alarm: the sound is back, and the alarm can be heard again.</source>
        <translation>Alarm: dźwięk wrócił i alarm znów jest słyszalny.</translation>
    </message>
    <message>
        <source>%1 (rang %2, snoozed %3)</source>
        <translation>%1 (dzwonił %2, drzemka %3)</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 raz</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation><numerusform>%n raz</numerusform><numerusform>%n razy</numerusform><numerusform>%n razy</numerusform></translation>
    </message>
    <message>
        <source>Missed alarm: %1. Nobody silenced it, so it stopped by itself.</source>
        <translation>Przegapiony alarm: %1. Nikt go nie wyłączył, więc ucichł sam.</translation>
    </message>
    <message>
        <source>it plays for less than a second</source>
        <translation>gra krócej niż sekundę</translation>
    </message>
    <message>
        <source>it is not a sound file that can be played</source>
        <translation>to nie jest plik dźwiękowy, który da się odtworzyć</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>nie można znaleźć pliku</translation>
    </message>
    <message>
        <source>the folder holds no sound file that can be played</source>
        <translation>katalog nie zawiera żadnego pliku dźwiękowego, który da się odtworzyć</translation>
    </message>
    <message>
        <source>The alarm sound "%1" cannot be played (%2). Rousewick's own alarm sound is playing instead.</source>
        <translation>Nie można odtworzyć dźwięku alarmu „%1” (%2). Zamiast niego gra własny dźwięk alarmu Rousewick.</translation>
    </message>
    <message>
        <source>Rousewick's alarm sound "%1" cannot be played (%2): the installation is damaged.%3 Reinstalling Rousewick mends it.</source>
        <translation>Nie można odtworzyć dźwięku alarmu Rousewick „%1” (%2): instalacja jest uszkodzona.%3 Ponowna instalacja Rousewick to naprawi.</translation>
    </message>
    <message>
        <source>The sound built into the program is playing instead.</source>
        <translation>Zamiast niego gra dźwięk wbudowany w program.</translation>
    </message>
    <message>
        <source>Rousewick's own alarm sound cannot be played either: the alarm is silent. Check the installation.</source>
        <translation>Nie można odtworzyć także własnego dźwięku alarmu Rousewick: alarm jest niemy. Sprawdź instalację.</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>the stored value %1 does not read; Alarm Setup's alarm rings the plain way until it is changed in the Alarms window.</source>
        <translation>zapisanej wartości %1 nie da się odczytać; alarm z Ustawień alarmu dzwoni w prosty sposób, dopóki nie zostanie zmieniony w oknie Alarmy.</translation>
    </message>
    <message>
        <source>Alarm %1 is off: its stored value %2 does not read. It is kept as it is until you change the alarm.</source>
        <translation>Alarm %1 jest wyłączony: jego zapisanej wartości %2 nie da się odczytać. Pozostaje bez zmian, dopóki nie zmienisz alarmu.</translation>
    </message>
    <message>
        <source>No alarm is set.</source>
        <translation>Nie ustawiono żadnego alarmu.</translation>
    </message>
</context>
<context>
    <name>AlarmNews</name>
    <message>
        <source>Skip %1</source>
        <translation>Pomiń %1</translation>
    </message>
    <message>
        <source>Ringing: %1</source>
        <translation>Dzwoni: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Snoozing until %1; the alarm rings again then.</source>
        <translation>Drzemka do %1; wtedy alarm zadzwoni ponownie.</translation>
    </message>
    <message>
        <source>The alarm goes on ringing until you choose Snooze or Stop; closing this notice does not stop it.</source>
        <translation>Alarm dzwoni, dopóki nie wybierzesz Drzemki lub Zatrzymaj; zamknięcie tego powiadomienia go nie zatrzymuje.</translation>
    </message>
    <message>
        <source>No snoozes are left.</source>
        <translation>Nie zostały żadne drzemki.</translation>
    </message>
    <message>
        <source>1 snooze is left.</source>
        <translation>Została 1 drzemka.</translation>
    </message>
    <message numerus="yes">
        <source>%n snoozes are left.</source>
        <translation><numerusform>Została %n drzemka.</numerusform><numerusform>Zostały %n drzemki.</numerusform><numerusform>Zostało %n drzemek.</numerusform></translation>
    </message>
    <message>
        <source>Show Clock</source>
        <translation>Pokaż zegar</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Missed alarm: %1</source>
        <translation>Przegapiony alarm: %1</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Przegapiony alarm</translation>
    </message>
</context>
<context>
    <name>AlarmRules</name>
    <message>
        <source>Once</source>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 d %2 godz.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (za %2)</translation>
    </message>
    <message>
        <source>the sound "%1" cannot be played (%2), so Rousewick's own sound will ring; choose another in Alarm Setup.</source>
        <translation>nie można odtworzyć dźwięku „%1” (%2), więc zadzwoni własny dźwięk Rousewick; wybierz inny w Ustawieniach alarmu.</translation>
    </message>
    <message>
        <source>Rousewick's own sound cannot be played (%1): the installation is damaged; reinstall Rousewick.</source>
        <translation>nie można odtworzyć własnego dźwięku Rousewick (%1): instalacja jest uszkodzona; zainstaluj Rousewick ponownie.</translation>
    </message>
    <message>
        <source>no sound server answers (PulseAudio or PipeWire). Start it, or log out and back in.</source>
        <translation>żaden serwer dźwięku nie odpowiada (PulseAudio ani PipeWire). Uruchom go albo wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>the sound server has no sound card to play on (its output is "%1"). Check that the sound card is there and not switched off in the sound settings.</source>
        <translation>serwer dźwięku nie ma karty dźwiękowej, na której mógłby grać (jego wyjście to „%1”). Sprawdź, czy karta dźwiękowa jest obecna i nie jest wyłączona w ustawieniach dźwięku.</translation>
    </message>
    <message>
        <source>nothing is plugged into the sound output "%1". Plug in the speakers or headphones, or choose another output.</source>
        <translation>do wyjścia dźwięku „%1” nic nie jest podłączone. Podłącz głośniki lub słuchawki albo wybierz inne wyjście.</translation>
    </message>
    <message>
        <source>the output "%1" is muted: the alarm will unmute it while it rings</source>
        <translation>wyjście „%1” jest wyciszone: alarm wyłączy wyciszenie na czas dzwonienia</translation>
    </message>
    <message>
        <source>the output "%1" is at %2 %: the alarm will turn it up while it rings</source>
        <translation>wyjście „%1” jest ustawione na %2 %: alarm podgłośni je na czas dzwonienia</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation><numerusform>%n minuta</numerusform><numerusform>%n minuty</numerusform><numerusform>%n minut</numerusform></translation>
    </message>
</context>
<context>
    <name>AlarmWatch</name>
    <message>
        <source>Cannot wake this computer from sleep: %1.</source>
        <translation>Nie można wybudzić tego komputera z uśpienia: %1.</translation>
    </message>
    <message>
        <source>Keep the computer awake (do not suspend it, keep the lid open) until the alarm rings.</source>
        <translation>Nie pozwól komputerowi zasnąć (nie usypiaj go, nie zamykaj pokrywy), dopóki alarm nie zadzwoni.</translation>
    </message>
    <message>
        <source>Installing Rousewick's package gives it the right to wake the computer; or, as root: setcap cap_wake_alarm+ep %1</source>
        <translation>Instalacja pakietu Rousewick daje mu prawo budzenia komputera; albo jako root: setcap cap_wake_alarm+ep %1</translation>
    </message>
    <message>
        <source>cannot keep when the alarms were last looked at in %1 (%2); after a restart, alarms missed meanwhile may not be told.</source>
        <translation>nie można zapisać w %1, kiedy ostatnio oglądano alarmy (%2); po ponownym uruchomieniu alarmy przegapione w międzyczasie mogą nie zostać zgłoszone.</translation>
    </message>
</context>
<context>
    <name>AudioSink</name>
    <message>
        <source>Alarm sound</source>
        <translation>Dźwięk alarmu</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nieoczekiwany argument %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 i %2 nie mogą być podane razem</translation>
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
        <translation>Użycie: rousewick [OPCJA]
Budzik na pulpit. Bez opcji uruchamia zegar albo pokazuje zegar, który już działa
dla tego użytkownika i ekranu.

Opcje działające na uruchomiony zegar:
  --show       pokaż zegar (jak „Pokaż zegar” w menu zasobnika)
  --snooze     uśpij dzwoniący alarm (jak „Drzemka” w menu zegara)
  --shut-off   wyłącz alarm (jak „Wyłącz alarm”)
  --quit       zapisz ustawienia zegara i zakończ go (jak „Zakończ”)
Kończą się stanem 1 i komunikatem, gdy żaden zegar nie działa.
  --alarms     otwórz „Alarmy Rousewick”, uruchamiając zegar, jeśli żaden nie działa
  --next       wypisz najbliższy alarm, np. „wt. 07:00:00 Praca (za
               7 godz. 12 min)” albo „Nie ustawiono żadnego alarmu.”, z działającego
               zegara lub z pliku ustawień

  --help       pokaż tę pomoc i zakończ
  --version    pokaż wersję i zakończ

Ustawienia są przechowywane w $XDG_CONFIG_HOME/rousewick/registry.reg
(domyślnie ~/.config/rousewick/registry.reg).
</translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 to %2, nie katalog</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>zwykły plik</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>katalog</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>nazwany potok (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>urządzenie znakowe</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>urządzenie blokowe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie zwykły plik</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 nie wskazuje żadnego pliku</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>nie można utworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>cannot reach the folder %1: %2</source>
        <translation>nie można dostać się do katalogu %1: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>nie można otworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>nie można zbadać %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that belongs to %2, not to you (%3), so Rousewick does not follow it. Remove it, or make a link of your own there.</source>
        <translation>%1 to dowiązanie symboliczne należące do %2, nie do ciebie (%3), więc Rousewick za nim nie podąża. Usuń je albo utwórz tam własne dowiązanie.</translation>
    </message>
    <message>
        <source>cannot read the link %1</source>
        <translation>nie można odczytać dowiązania %1</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links</source>
        <translation>%1: zbyt wiele poziomów dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file; Rousewick leaves it alone</source>
        <translation>%1 to %2, nie plik ustawień; Rousewick go nie rusza</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>nie można zastąpić %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 (its new text is in %3)</source>
        <translation>nie można zastąpić %1: %2 (jego nowy tekst jest w %3)</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended, and could not be mended (%2); its whole text is in %3.</source>
        <translation>Plik ustawień %1 był zapisywany, gdy Rousewick ostatnio się zakończył, i nie dało się go naprawić (%2); cały jego tekst jest w %3.</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended; its whole text was kept aside and has been put back.</source>
        <translation>Plik ustawień %1 był zapisywany, gdy Rousewick ostatnio się zakończył; cały jego tekst był odłożony i został przywrócony.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Kolor…</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Próbka koloru</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>HearingCheck</name>
    <message>
        <source>it takes %1 seconds to read, so the alarm would start late</source>
        <translation>odczyt trwa %1 sekund, więc alarm zacząłby się za późno</translation>
    </message>
</context>
<context>
    <name>HiveFile</name>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>Nie można otworzyć %1: %2.</translation>
    </message>
    <message>
        <source>It belongs to %1 with permissions %2, and Rousewick runs as %3. To use it again, give it back to you, for example with: sudo chown %3: %4</source>
        <translation>Należy do %1 z uprawnieniami %2, a Rousewick działa jako %3. Aby znów go używać, przejmij go z powrotem, na przykład poleceniem: sudo chown %3: %4</translation>
    </message>
    <message>
        <source>A folder stands where the file should be; move it away.</source>
        <translation>W miejscu pliku stoi katalog; przenieś go.</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file. Rousewick leaves it alone; move it away to keep settings again.</source>
        <translation>%1 to %2, nie plik ustawień. Rousewick go nie rusza; przenieś go, aby znów zapisywać ustawienia.</translation>
    </message>
</context>
<context>
    <name>HiveText</name>
    <message>
        <source>the file is %1 MiB, more than the %2 MiB a settings file may be</source>
        <translation>plik ma %1 MiB, więcej niż %2 MiB dozwolone dla pliku ustawień</translation>
    </message>
    <message>
        <source>unterminated key name</source>
        <translation>niezakończona nazwa klucza</translation>
    </message>
    <message>
        <source>unknown root key</source>
        <translation>nieznany klucz główny</translation>
    </message>
    <message>
        <source>keys nested %1 deep, more than %2</source>
        <translation>klucze zagnieżdżone na %1 poziomach, więcej niż %2</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>niezakończona nazwa wartości</translation>
    </message>
    <message>
        <source>not a key or a value: %1</source>
        <translation>ani klucz, ani wartość: %1</translation>
    </message>
    <message>
        <source>missing '=' after the value name</source>
        <translation>brak „=” po nazwie wartości</translation>
    </message>
    <message>
        <source>value data not understood</source>
        <translation>niezrozumiałe dane wartości</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>dłuższy niż %1 znaków</translation>
    </message>
    <message>
        <source>expected "%1"</source>
        <translation>oczekiwano „%1”</translation>
    </message>
    <message>
        <source>value outside of any key</source>
        <translation>wartość poza jakimkolwiek kluczem</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>the file is empty or has no "%1" header</source>
        <translation>plik jest pusty lub nie ma nagłówka „%1”</translation>
    </message>
</context>
<context>
    <name>LastSeen</name>
    <message>
        <source>%1 is %2, not a file Rousewick keeps; it is left alone</source>
        <translation>%1 to %2, nie plik prowadzony przez Rousewick; pozostaje nietknięty</translation>
    </message>
</context>
<context>
    <name>MusicModule</name>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typów</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be opened: %2.</source>
        <translation>Nie można otworzyć listy odtwarzania %1: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2.</source>
        <translation>Nie można odczytać listy odtwarzania %1: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be written: %2.</source>
        <translation>Nie można zapisać listy odtwarzania %1: %2.</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>brak nazwy pliku</translation>
    </message>
    <message>
        <source>Object doesn't support this property or method</source>
        <translation>Obiekt nie obsługuje tej właściwości lub metody</translation>
    </message>
    <message>
        <source>The folder %1 cannot be searched.</source>
        <translation>Nie można przeszukać katalogu %1.</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Wymagany obiekt</translation>
    </message>
</context>
<context>
    <name>RousewickApp</name>
    <message>
        <source>Rousewick cannot save its settings (%1). It runs on with the settings it has, but changes made now will be lost when it ends.</source>
        <translation>Rousewick nie może zapisać ustawień (%1). Działa dalej z ustawieniami, które ma, ale zmiany wprowadzone teraz przepadną po jego zamknięciu.</translation>
    </message>
    <message>
        <source>Rousewick cannot write its start-at-login entry %1 (%2).</source>
        <translation>Rousewick nie może zapisać wpisu autostartu %1 (%2).</translation>
    </message>
    <message>
        <source>Rousewick cannot use its settings file. %1

Until then it runs with its default settings and saves no changes; the settings in that file are kept as they are.</source>
        <translation>Rousewick nie może użyć swojego pliku ustawień. %1

Do tego czasu działa z ustawieniami domyślnymi i nie zapisuje zmian; ustawienia w tym pliku pozostają bez zmian.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.</source>
        <translation>Nie można odczytać pliku ustawień %1: %2.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>Został zachowany jako %1.</translation>
    </message>
    <message>
        <source>Rousewick starts with its default settings.</source>
        <translation>Rousewick uruchamia się z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>Rousewick runs as a native Wayland program here, because this session has no XWayland. Wayland does not let a program place its own windows or keep them above others, so the clock cannot stay on top, nor come back where you left it. Install XWayland (Debian package xwayland) and start Rousewick again to have both.</source>
        <translation>Rousewick działa tu jako natywny program Wayland, ponieważ ta sesja nie ma XWayland. Wayland nie pozwala programowi samemu ustawiać okien ani trzymać ich nad innymi, więc zegar nie może pozostać na wierzchu ani wrócić tam, gdzie go zostawiono. Zainstaluj XWayland (pakiet Debiana xwayland) i uruchom Rousewick ponownie, aby mieć jedno i drugie.</translation>
    </message>
    <message>
        <source>ending with settings not saved: %1</source>
        <translation>zakończenie z niezapisanymi ustawieniami: %1</translation>
    </message>
    <message>
        <source>Rousewick is ending, but it could not save its settings (%1). The changes made since it last saved are lost.</source>
        <translation>Rousewick się kończy, ale nie mógł zapisać ustawień (%1). Zmiany od ostatniego zapisu przepadły.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 należy do innego użytkownika</translation>
    </message>
    <message>
        <source>the runtime folder %1 is not a folder</source>
        <translation>katalog uruchomieniowy %1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>the runtime folder %1 belongs to another user</source>
        <translation>katalog uruchomieniowy %1 należy do innego użytkownika</translation>
    </message>
    <message>
        <source>the runtime folder %1 is open to other users (mode %2, not 0700)</source>
        <translation>katalog uruchomieniowy %1 jest otwarty dla innych użytkowników (tryb %2, nie 0700)</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 jest otwarty dla innych użytkowników</translation>
    </message>
    <message>
        <source>cannot lock %1.lock</source>
        <translation>nie można zablokować %1.lock</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>nie można nasłuchiwać na %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user: %2</source>
        <translation>%1 nie jest prywatnym katalogiem tego użytkownika: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 nie jest prywatnym katalogiem tego użytkownika</translation>
    </message>
    <message>
        <source>Rousewick is not running for this user and display</source>
        <translation>Rousewick nie działa dla tego użytkownika i ekranu</translation>
    </message>
    <message>
        <source>the running program does not answer</source>
        <translation>uruchomiony program nie odpowiada</translation>
    </message>
    <message>
        <source>the program listening at %1 is another user's</source>
        <translation>program nasłuchujący na %1 należy do innego użytkownika</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Use This Folder</source>
        <translation>Użyj tego katalogu</translation>
    </message>
    <message>
        <source>Each ring plays one of the sound files in the folder shown, a different one each time.</source>
        <translation>Każde dzwonienie odtwarza jeden z plików dźwiękowych z pokazanego katalogu, za każdym razem inny.</translation>
    </message>
</context>
<context>
    <name>TrayShell</name>
    <message>
        <source>no notification area is available; the clock runs without a tray icon.</source>
        <translation>obszar powiadomień nie jest dostępny; zegar działa bez ikony w zasobniku.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck::Fetch</name>
    <message>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message>
        <source>the answer is larger than %1 KiB</source>
        <translation>odpowiedź jest większa niż %1 KiB</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>brak odpowiedzi na czas</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>stan HTTP %1</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <translation>odpowiedź jest za duża</translation>
    </message>
</context>
<context>
    <name>WakeAlarm</name>
    <message>
        <source>its helper rousewick-wake is not installed beside it</source>
        <translation>jego program pomocniczy rousewick-wake nie jest zainstalowany obok</translation>
    </message>
    <message>
        <source>only a user at this computer's own seat may set it to wake (not a remote login or a service)</source>
        <translation>tylko użytkownik przy własnym stanowisku tego komputera może ustawić budzenie (nie zdalne logowanie ani usługa)</translation>
    </message>
    <message>
        <source>this computer has no real-time clock that can wake it</source>
        <translation>ten komputer nie ma zegara czasu rzeczywistego, który mógłby go obudzić</translation>
    </message>
    <message>
        <source>it lacks the right to wake the computer (the capability cap_wake_alarm)</source>
        <translation>brakuje mu prawa do budzenia komputera (uprawnienia cap_wake_alarm)</translation>
    </message>
    <message>
        <source>its helper %1 cannot be started (%2)</source>
        <translation>jego programu pomocniczego %1 nie można uruchomić (%2)</translation>
    </message>
    <message>
        <source>its waking timer could not be set: %1</source>
        <translation>nie można ustawić jego czasomierza budzenia: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>Rousewick needs a desktop session (X11, or Wayland with XWayland)</source>
        <translation>Rousewick potrzebuje sesji pulpitu (X11 albo Wayland z XWayland)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop, or set DISPLAY.</source>
        <translation>nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY. Uruchom go z pulpitu albo ustaw DISPLAY.</translation>
    </message>
    <message>
        <source>it cannot reach the X display "%1".</source>
        <translation>nie może połączyć się z ekranem X „%1”.</translation>
    </message>
    <message>
        <source>this Wayland session has no XWayland, and Qt's Wayland support (Debian package qt6-wayland) is not installed. Install xwayland or qt6-wayland.</source>
        <translation>ta sesja Wayland nie ma XWayland, a obsługa Waylanda w Qt (pakiet Debiana qt6-wayland) nie jest zainstalowana. Zainstaluj xwayland lub qt6-wayland.</translation>
    </message>
</context>
<context>
    <name>desktop::SleepWatch</name>
    <message>
        <source>Setting the computer to wake for the alarm</source>
        <translation>Ustawianie budzenia komputera na alarm</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Logo Rousewick</translation>
    </message>
    <message>
        <source>Rousewick help</source>
        <translation>Pomoc Rousewick</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>frmAlarms</name>
    <message>
        <source>Rousewick Alarms</source>
        <translation>Alarmy Rousewick</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Dodaj alarm</translation>
    </message>
    <message>
        <source>Remove Alarm</source>
        <translation>Usuń alarm</translation>
    </message>
    <message>
        <source>Skip Next</source>
        <translation>Pomiń następny</translation>
    </message>
    <message>
        <source>Leaves out the alarm's next ring only; press again to have it ring after all.</source>
        <translation>Pomija tylko najbliższe dzwonienie alarmu; naciśnij ponownie, by jednak zadzwonił.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Godzina alarmu do ustawienia</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Godzina:</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Weekend</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Rings at the next such time, then switches itself off.</source>
        <translation>Dzwoni o najbliższej takiej godzinie, po czym sam się wyłącza.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Etykieta:</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Wybierz dźwięk</translation>
    </message>
    <message>
        <source>Sound :</source>
        <translation>Dźwięk:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Minuty drzemki</translation>
    </message>
    <message>
        <source>Snooze :</source>
        <translation>Drzemka:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>Snoozes allowed</source>
        <translation>Dozwolone drzemki</translation>
    </message>
    <message>
        <source>How many times Snooze may be pressed for one ringing; then only Stop silences the alarm.</source>
        <translation>Ile razy można nacisnąć Drzemkę przy jednym dzwonieniu; potem alarm ucisza tylko Zatrzymaj.</translation>
    </message>
    <message>
        <source>Snoozes allowed :</source>
        <translation>Dozwolone drzemki:</translation>
    </message>
    <message>
        <source>Gentle rise</source>
        <translation>Stopniowe narastanie</translation>
    </message>
    <message>
        <source>Starts quiet and rises to full volume over this time, again after each snooze.</source>
        <translation>Zaczyna cicho i w tym czasie narasta do pełnej głośności, ponownie po każdej drzemce.</translation>
    </message>
    <message>
        <source>Gentle rise :</source>
        <translation>Stopniowe narastanie:</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>Przestań dzwonić po</translation>
    </message>
    <message>
        <source>Unanswered this long, the alarm snoozes itself; after its last snooze it stops and tells you it was missed.</source>
        <translation>Bez odpowiedzi przez ten czas alarm sam przechodzi w drzemkę; po ostatniej drzemce milknie i informuje, że został przegapiony.</translation>
    </message>
    <message>
        <source>Stop ringing after :</source>
        <translation>Przestań dzwonić po:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>How loud the alarm's sound plays; a gentle rise rises to it.</source>
        <translation>Jak głośno gra dźwięk alarmu; stopniowe narastanie dochodzi do tej głośności.</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Głośność:</translation>
    </message>
    <message>
        <source>Snoozes by itself</source>
        <translation>Drzemki samoczynne</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>Zmiany są zapisywane na bieżąco.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Snoozes by itself :</source>
        <translation>Drzemki samoczynne:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation><numerusform>%n sekunda</numerusform><numerusform>%n sekundy</numerusform><numerusform>%n sekund</numerusform></translation>
    </message>
    <message>
        <source>Alarm Setup's alarm: not set</source>
        <translation>Alarm z Ustawień alarmu: nieustawiony</translation>
    </message>
    <message>
        <source>(skips %1)</source>
        <translation>(pomija %1)</translation>
    </message>
    <message>
        <source>(a stored value does not read)</source>
        <translation>(zapisanej wartości nie da się odczytać)</translation>
    </message>
    <message>
        <source>Rousewick's own</source>
        <translation>Własny Rousewick</translation>
    </message>
    <message>
        <source>Alarm Setup's alarm stays in the list; switch it off instead.</source>
        <translation>Alarm z Ustawień alarmu pozostaje na liście; zamiast tego go wyłącz.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm stays at %3.</source>
        <translation>„%1” to nie godzina. Wpisz godzinę alarmu tak, jak pokazuje ją zegar, np. %2, albo jako 7:30 lub 19:30, albo wybierz godzinę z listy. Alarm pozostaje na %3.</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>brak godziny</translation>
    </message>
    <message>
        <source>Select Audio File for the Alarm</source>
        <translation>Wybierz plik dźwiękowy dla alarmu</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.ogg *.flac)</source>
        <translation>Pliki dźwiękowe (*.wav *.mp3 *.ogg *.flac)</translation>
    </message>
</context>
<context>
    <name>frmClock</name>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>The menu key or Shift+F10 opens the clock's menu; Space snoozes the alarm and Esc shuts it off.</source>
        <translation>Klawisz menu lub Shift+F10 otwiera menu zegara; Spacja usypia alarm, a Esc go wyłącza.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Alarms...</source>
        <translation>Alarmy…</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Shut Off Alarm</source>
        <translation>Wyłącz alarm</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>&amp;Show Clock</source>
        <translation>&amp;Pokaż zegar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Double Click to Show Clock</source>
        <translation>Kliknij dwukrotnie, aby pokazać zegar</translation>
    </message>
    <message>
        <source>Cannot wake the computer</source>
        <translation>Nie można wybudzić komputera</translation>
    </message>
    <message>
        <source>Rousewick %1, a desktop alarm clock.</source>
        <translation>Rousewick %1, budzik na pulpit.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Alarm Setup</source>
        <translation>Ustawienia alarmu</translation>
    </message>
    <message>
        <source>Clock Time :</source>
        <translation>Godzina zegara:</translation>
    </message>
    <message>
        <source>Alarm Time :</source>
        <translation>Godzina alarmu:</translation>
    </message>
    <message>
        <source>Alarm Sound :</source>
        <translation>Dźwięk alarmu:</translation>
    </message>
    <message>
        <source>Sleep Interval :</source>
        <translation>Czas drzemki:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minut(y)</translation>
    </message>
    <message>
        <source>Choose Alarm Time</source>
        <translation>Wybierz godzinę alarmu</translation>
    </message>
    <message>
        <source>Sleep interval in minutes</source>
        <translation>Czas drzemki w minutach</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Godzina alarmu do ustawienia</translation>
    </message>
    <message>
        <source>Disable Alarm</source>
        <translation>Wyłącz alarm</translation>
    </message>
    <message>
        <source>Load Clock on Windows Startup</source>
        <translation>Uruchamiaj zegar po zalogowaniu</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Ustaw alarm</translation>
    </message>
    <message>
        <source>Click to Set Wake Up Time after Choosing Alarm Time.</source>
        <translation>Kliknij, aby ustawić godzinę pobudki po wybraniu godziny alarmu.</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Wybierz dźwięk</translation>
    </message>
    <message>
        <source>Browse to Select Sound for Alarm. If No Selection is Made, Default Sound is Used.</source>
        <translation>Przeglądaj, aby wybrać dźwięk alarmu. Bez wyboru używany jest dźwięk domyślny.</translation>
    </message>
    <message>
        <source>Set Sleep Timer</source>
        <translation>Ustaw drzemkę</translation>
    </message>
    <message>
        <source>Click to Set Sleep Timer after Choosing Timer Interval.</source>
        <translation>Kliknij, aby ustawić drzemkę po wybraniu czasu.</translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation>Zatwierdź ustawienia</translation>
    </message>
    <message>
        <source>Click to Save Settings and Exit this Window.</source>
        <translation>Kliknij, aby zapisać ustawienia i zamknąć to okno.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Click to Check for Program Update. Must Be Connected to the Internet.</source>
        <translation>Kliknij, aby sprawdzić aktualizację programu. Wymagane jest połączenie z Internetem.</translation>
    </message>
    <message>
        <source>stays set for %1.</source>
        <translation>pozostaje ustawiony na %1.</translation>
    </message>
    <message>
        <source>is not set.</source>
        <translation>nie jest ustawiony.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm %3</source>
        <translation>„%1” to nie godzina. Wpisz godzinę alarmu tak, jak pokazuje ją zegar, np. %2, albo jako 7:30 lub 19:30, albo wybierz godzinę z listy. Alarm %3</translation>
    </message>
    <message>
        <source>No sound device is available, so the alarm cannot be heard. It will still show itself at %1.</source>
        <translation>Żadne urządzenie dźwiękowe nie jest dostępne, więc alarmu nie będzie słychać. Mimo to pokaże się o %1.</translation>
    </message>
    <message>
        <source>Select Audio File for AlarmSound</source>
        <translation>Wybierz plik dźwiękowy dla alarmu</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3)</source>
        <translation>Pliki dźwiękowe (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>The sleep interval must be a whole number of minutes from 1 to 32767. It stays at %1.</source>
        <translation>Czas drzemki musi być całkowitą liczbą minut od 1 do 32767. Pozostaje %1.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Keep it awake until the alarm rings.</source>
        <translation>Nie pozwól mu zasnąć, dopóki alarm nie zadzwoni.</translation>
    </message>
    <message>
        <source>All alarms: next %1</source>
        <translation>Wszystkie alarmy: następny %1</translation>
    </message>
    <message>
        <source>All alarms: %1</source>
        <translation>Wszystkie alarmy: %1</translation>
    </message>
</context>
<context>
    <name>frmRinging</name>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Esc or Enter</source>
        <translation>Esc lub Enter</translation>
    </message>
    <message>
        <source>Alarm: %1</source>
        <translation>Alarm: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Logo Rousewick</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>frmUpChek</name>
    <message>
        <source>Rousewick Updater</source>
        <translation>Aktualizator Rousewick</translation>
    </message>
    <message>
        <source>Latest Version is</source>
        <translation>Najnowsza wersja to</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Stan aktualizacji</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Update Rousewick</source>
        <translation>Aktualizuj Rousewick</translation>
    </message>
    <message>
        <source>Your Rousewick Version is %1</source>
        <translation>Twoja wersja Rousewick to %1</translation>
    </message>
    <message>
        <source>Updater Error</source>
        <translation>Błąd aktualizatora</translation>
    </message>
    <message>
        <source>Connection to Update Site Not Available, Check Internet Connection, Try Later</source>
        <translation>Połączenie ze stroną aktualizacji niedostępne. Sprawdź połączenie z Internetem i spróbuj później.</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Update Available to %1</source>
        <translation>Dostępna aktualizacja do %1</translation>
    </message>
    <message>
        <source>No Updates Available</source>
        <translation>Brak dostępnych aktualizacji</translation>
    </message>
    <message>
        <source>The updater %1 could not be started (%2). Rousewick keeps running.</source>
        <translation>Nie można uruchomić aktualizatora %1 (%2). Rousewick działa dalej.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the running clock answered "%1"</source>
        <translation>uruchomiony zegar odpowiedział „%1”</translation>
    </message>
    <message>
        <source>the settings file %1 does not read (%2).</source>
        <translation>nie można odczytać pliku ustawień %1 (%2).</translation>
    </message>
    <message>
        <source>Try 'rousewick --help'.</source>
        <translation>Spróbuj „rousewick --help”.</translation>
    </message>
    <message>
        <source>%1; a second start will not find this one.</source>
        <translation>%1; drugie uruchomienie nie znajdzie tego zegara.</translation>
    </message>
</context>
<context>
    <name>modRegSettings</name>
    <message>
        <source>Rousewick cannot save the setting "%1": its text is %2 bytes long, and a setting holds at most %3. The previous value is kept.</source>
        <translation>Rousewick nie może zapisać ustawienia „%1”: jego tekst ma %2 bajtów, a ustawienie mieści najwyżej %3. Poprzednia wartość zostaje.</translation>
    </message>
</context>
</TS>