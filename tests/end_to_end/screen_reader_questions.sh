# The screen-reader session's questions shown right after another box was answered (sourced
# by screen_reader_session.sh on its virtual display, after its press/hears helpers). Each
# is asked several times in a row: the fault they guard against (a box spoken as its button
# alone) came in about a third of the tries, depending on how the window manager's focus
# changes and the new box's appearance met.
question_rounds=${VELMO_QUESTION_ROUNDS:-4}

# The distribution disk in drive a: of a prefix of its own (called at set-up).
setup_fixture() {
  local dist=$1 prefix=$2 prefix_tool=$3
  "$prefix_tool" "$prefix" >/dev/null
  mkdir -p "$prefix.disk"
  cp "$dist"/* "$prefix.disk/"
  ln -s "$prefix.disk" "$prefix/dosdevices/a:"
}

start_setup() { VELMO_PREFIX=$1 "$1.disk/setup.exe" & setup_pid=$!; pids+=($!); }

# asked case title text...: the case's speech is the whole box: its title, each part of its
# text, and its focused button last.
asked() {
  hears "|alert $1.|" "${@:2}"
}

# Setup's Installation window: "Are you sure?" then the create-folder question, declined
# and asked again each round; the last round goes on to the end and "start now?".
setup_questions() {
  local prefix=$work/install round
  press "setup: start" start_setup "$prefix"
  focus_in 'Velmo Strell Setup'
  hears "|Velmo Strell Setup frame.|" "|Welcome to Velmo Strell setup.|" "|Install Velmo Strell push button.|"
  press "setup: Return on Install" keys Return
  focus_in 'Installation'
  hears 'Installation dialog' 'c:\velmos'
  press "setup: Tab Tab Tab to Install" keys Tab Tab Tab
  hears '|Install push button.|'
  for round in $(seq "$question_rounds"); do
    press "setup $round: Return on Install" keys Return
    asked 'Velmo Strell Setup' '|Are you sure?|' '|Yes push button.|'
    press "setup $round: Are you sure?, Return on Yes" keys Return
    asked Installation '|(c:\velmos) does not exist.|' 'Do you want to create it?|' '|Yes push button.|'
    [ "$round" = "$question_rounds" ] && break
    press "setup $round: create the folder?, Escape (No)" keys Escape
    focus_in 'Installation'
    hears 'Installation dialog' '|Install push button.|'
  done
  press "setup: create the folder?, Return on Yes" keys Return
  asked 'Velmo Strell Setup' '|Installation complete.|' '|OK push button.|'
  press "setup: Installation complete, Return" keys Return
  asked 'Velmo Strell Setup' '|Do you want to start Velmo Strell now?|' '|Yes push button.|'
  press "setup: start now?, Escape (No)" keys Escape
  wait_until ended "$setup_pid" || fail "setup did not end"
}

# From the bar with the focus in its command box, back there. The File Shortcut window's
# reserved name: "Are you sure?", then the refusal, each Save again.
reserved_name_questions() {
  local round
  press "reserved: bar, new file, Return" typed 'new file'
  keys Return
  focus_in 'File Shortcut'
  hears 'File Shortcut dialog' '|Type your file shortcut name: text.|'
  press "reserved: exit, a path, Tab to Save" typed 'exit'
  keys Tab; typed 'c:\x'; keys Tab Tab Tab
  hears '|Save push button.|'
  for round in $(seq "$question_rounds"); do
    press "reserved $round: Return on Save" keys Return
    asked 'File Shortcut' '|Are you sure?|' '|Yes push button.|'
    press "reserved $round: Are you sure?, Return on Yes" keys Return
    asked 'Preset commands' '|Shortcut name selected is a VS command.|' '|OK push button.|'
    press "reserved $round: the refusal, Return" keys Return
    focus_in 'File Shortcut'
    hears '|Save push button.|'
  done
  press "reserved: Escape" keys Escape
  focus_in 'Velmo Strell'
  hears '|Command box text.|'
}

# From the bar with the focus in its command box, back there. The folder shortcut work's
# new path: "Are you sure?", then the overwrite question, declined and asked again; the
# last round overwrites.
change_path_questions() {
  local round
  press "change path: bar, Tab, Return on Options" keys Tab Return
  focus_in 'Options'
  hears 'Options dialog'
  press "change path: to the folder shortcuts" keys Tab Tab Tab Down shift+Tab
  hears '|Folder shortcuts.|'
  # The list may stand on work already (earlier cases moved there, or put docs after it).
  if ! in_order '|work.|'; then
    press "change path: work by its first letter" typed 'w'
    hears '|work.|'
  fi
  press "change path: Menu, Return on Properties" keys Menu
  hears '|Properties of work.|'
  press "change path: Return on Properties" keys Return
  focus_in 'Properties of: work'
  hears 'Properties of: work dialog'
  press "change path: Alt+S" keys alt+s
  hears '|Rename Shortcut.|'
  press "change path: Up to Change folder path" keys Up
  hears '|Change folder path.|'
  press "change path: Return" keys Return
  focus_in 'Folder Shortcut'
  hears 'Folder Shortcut dialog'
  press "change path: a path, Tab Tab to Save" typed 'c:\'
  keys Tab Tab
  hears '|Save push button.|'
  for round in $(seq "$question_rounds"); do
    press "change path $round: Return on Save" keys Return
    asked 'Folder Shortcut' '|Are you sure?|' '|OK push button.|'
    press "change path $round: Are you sure?, Return on OK" keys Return
    asked 'Shortcut exists' '|This folder shortcut already exists.|' 'Do you want to overwrite it?|' '|Yes push button.|'
    [ "$round" = "$question_rounds" ] && break
    press "change path $round: overwrite?, Escape (No)" keys Escape
    focus_in 'Folder Shortcut'
    hears '|Save push button.|'
  done
  press "change path: overwrite?, Return on Yes" keys Return
  focus_in 'Options'
  hears '|File shortcuts.|'
  press "change path: Options window, Escape" keys Escape
  focus_in 'Velmo Strell'
  hears '|Options push button.|'
  press "change path: bar, shift+Tab to the command box" keys shift+Tab
  hears '|Command box text.|'
}
