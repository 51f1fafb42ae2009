# The screen-reader session's password boxes and questions after questions (sourced by
# screen_reader_session.sh on its virtual display, after its press/hears helpers). Every
# box that takes a password is typed into; the reader says none of its characters, and no
# event of the accessibility bus carries one (the bus listener beside the reader).

secret=Qx7Zk

# Listens on the accessibility bus as the reader does, from now on.
start_bus_listener() {
  /usr/bin/python3 "$HERE/bus_listener.py" "$work/bus" 2>"$work/bus.err" & pids+=($!)
  listening() { head -1 "$work/bus" 2>/dev/null | grep -qx listening; }
  wait_until listening || fail "the bus listener did not start: $(tail -3 "$work/bus.err")"
}

# tells_no_secret: no utterance of the case is a character of the secret, or holds it.
tells_no_secret() {
  local said
  said=$(spoken)
  ! grep -qixF -e Q -e x -e 7 -e Z -e k <<<"$said" ||
    fail "$case_name: a character of the password was said: $(tr '\n' '|' <<<"$said")"
  ! grep -qiF -- "$secret" <<<"$said" || fail "$case_name: the password was said: $(tr '\n' '|' <<<"$said")"
}

# hears_no_secret: the case's speech has ended, and told no character of the secret.
hears_no_secret() {
  wait_until quiet
  tells_no_secret
  { echo "== $case_name"; spoken; } >>"$work/record"
}

# The bus carried no character of the secret: a password box's events hold only the mask,
# and no event anywhere holds the secret.
bus_kept_the_secret() {
  local leaks
  leaks=$(awk -F' [|] ' '$2 == "password text" && ($5 !~ /^([*]*|[?])$/ ||
    ($1 ~ /^object:text-changed/ ? $4 !~ /^[*]*$/ : $4 !~ /^(-?[0-9]+|[(].*[)])?$/))' "$work/bus")
  [ -z "$leaks" ] || fail "a password box told the bus its text: $leaks"
  ! grep -qiF -- "$secret" "$work/bus" || fail "the bus carried the password: $(grep -iF -- "$secret" "$work/bus" | head -3)"
  grep -q '^object:text-changed:insert | password text | .* | \*' "$work/bus" ||
    fail "the bus listener heard no typing into a password box"
}

password_box_cases() {
  start_bus_listener

  # The File Shortcut window: a new protected shortcut.
  press "bar, shift+Tab to the command box" keys shift+Tab
  hears '|Command box text.|'
  press "bar, new file" typed 'new file'
  press "bar, Return on new file" keys Return
  focus_in 'File Shortcut'
  hears 'File Shortcut dialog' '|Type your file shortcut name: text.|'
  press "File Shortcut window, the name, the path and Tab to Password Controlled" typed 'locked'
  keys Tab; typed 'c:\notes.txt'; keys Tab Tab
  hears 'Password Controlled check box'
  press "Password Controlled, Space" keys space
  hears '|checked|'
  press "File Shortcut window, Tab to the password box" keys Tab
  hears 'Password'
  press "File Shortcut window, the password typed" typed "$secret"
  hears_no_secret
  press "File Shortcut window, Tab and Return on Save" keys Tab Return
  hears '|alert File Shortcut.|' '|Are you sure?|' '|Yes push button.|'
  press "Are you sure?, Return" keys Return
  hears '|alert Shortcut Saved.|' '|File shortcut has been saved.|' '|OK push button.|'
  press "File shortcut has been saved, Return" keys Return
  focus_in 'Velmo Strell'
  hears '|Command box text.|'

  # The launch prompt of the protected shortcut.
  press "bar, locked" typed 'locked'
  press "bar, Return on locked" keys Return
  focus_in 'Password Protection'
  hears 'Password Protection dialog' 'Enter password for locked' 'password text'
  press "launch prompt, the password typed" typed "$secret"
  hears_no_secret
  press "launch prompt, Return" keys Return
  focus_in 'Velmo Strell'
  hears '|Command box text.|'

  # The properties window of locked, the last of the Options window's file shortcuts.
  press "bar, Tab and Return on Options" keys Tab Return
  focus_in 'Options'
  hears 'Options dialog' '|exit.|'
  press "Options window, Tab Tab Tab" keys Tab Tab Tab
  hears 'File Shortcuts.' 'selected radio button'
  press "Options window, shift+Tab to the file shortcuts" keys shift+Tab
  hears '|File shortcuts.|'
  press "file shortcuts, End" keys End
  hears '|locked.|'
  press "file shortcuts, Menu" keys Menu
  hears '|Properties of locked.|'
  press "pop-up menu, Return on Properties" keys Return
  focus_in 'Properties of : locked'
  hears 'Properties of : locked' '|Path is locked by a password.|'

  # The unlock prompt.
  press "properties window, Tab and Return on Unlock Password" keys Tab Return
  focus_in 'Password Protection'
  hears 'Password Protection dialog Enter password for locked' 'password text'
  press "unlock prompt, the password typed" typed "$secret"
  hears_no_secret
  press "unlock prompt, Return" keys Return
  focus_in 'Properties of : locked'
  hears 'Properties of : locked'
  # Lock Password locks again at once: its new caption is told.
  press "properties window, Return on Lock Password" keys Return
  hears '|notification Unlock Password.|'
  press "properties window, Return on Unlock Password again" keys Return
  focus_in 'Password Protection'
  hears 'Password Protection dialog Enter password for locked' 'password text'
  press "unlock prompt again, the password typed" typed "$secret"
  hears_no_secret
  press "unlock prompt again, Return" keys Return
  focus_in 'Properties of : locked'
  hears 'Properties of : locked'

  # The settings prompt, then the Password Protection window holding the password.
  press "properties window, Alt+P" keys alt+p
  hears '|Password Protection.|'
  press "Passwords menu, Return on Password Protection" keys Return
  focus_in 'Password Protection'
  hears 'Password Protection dialog Enter password for locked' 'password text'
  press "settings prompt, the password typed" typed "$secret"
  hears_no_secret
  press "settings prompt, Return" keys Return
  hears '|Password Protection dialog.|' '|Password : password text' 'star characters selected.|'
  tells_no_secret
  press "Password Protection window, Ctrl+A and BackSpace" keys ctrl+a BackSpace
  hears_no_secret
  press "Password Protection window, Tab Tab Tab and Return on Cancel" keys Tab Tab Tab Return
  focus_in 'Properties of : locked'
  hears 'Properties of : locked'

  # The delete prompt.
  press "properties window, Alt+S" keys alt+s
  hears '|Delete Shortcut.|'
  press "Shortcut Options menu, Return on Delete Shortcut" keys Return
  focus_in 'Enter password to delete...'
  hears 'Enter password to delete dot dot dot  dialog Enter password for locked.' 'password text'
  press "delete prompt, the password typed" typed "$secret"
  hears_no_secret
  press "delete prompt, Return" keys Return
  hears '|alert Delete Command.|' '|Are you sure you want to delete: (locked)?|' '|OK push button.|'
  press "Are you sure you want to delete, Return" keys Return
  focus_in 'Options'
  hears '|File shortcuts.|'
  press "Options window, Escape" keys Escape
  focus_in 'Velmo Strell'
  hears '|Options push button.|'
  bus_kept_the_secret
}

# A question right after another was answered is spoken whole: title, text, focused button.
question_after_question_cases() {
  press "bar, shift+Tab to the command box" keys shift+Tab
  hears '|Command box text.|'
  press "bar, new dir" typed 'new dir'
  press "bar, Return on new dir" keys Return
  focus_in 'Folder Shortcut'
  hears 'Folder Shortcut dialog'
  press "Folder Shortcut window, docs, a path, Tab to Save and Return" typed 'docs'
  keys Tab; typed 'c:\'; keys Tab Tab Return
  hears '|alert Folder Shortcut.|' '|Are you sure?|' '|OK push button.|'
  press "Are you sure?, Return" keys Return
  hears '|alert Shortcut exists.|' '|This folder shortcut already exists.|' 'Do you want to overwrite it?|' '|Yes push button.|'
  press "overwrite question, Return" keys Return
  focus_in 'Velmo Strell'
  hears '|Command box text.|'
}
