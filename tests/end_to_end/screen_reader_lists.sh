# The screen-reader session's cases for the Options lists driven by the keyboard and for the
# file picker's drive box; sourced by screen_reader_session.sh on the virtual display, where
# press, hears, never_says, keys and focus_in are defined.

# The file shortcut hello, in the install folder of the prefix (called at set-up).
lists_fixture() {
  local velmos=$1
  printf 'c:\\velmos\r\n' >"$velmos/hello"
  printf 'c:\\velmos\\help.txt\r\n' >"$velmos/hello.ex"
}

# From the bar with the focus on its Options button, back to the bar with the focus there.
options_lists_by_keyboard() {
  press "lists: Options button, Return" keys Return
  focus_in 'Options'
  hears 'Options dialog' '|Commands.|' '|exit.|'
  # Tab brings the focus to the one-item file list: hello is current, not selected.
  press "lists: Tab Tab Tab shift+Tab to the file shortcuts" keys Tab Tab Tab shift+Tab
  hears '|File shortcuts.|' 'hello.'
  press "lists: file shortcuts, Menu on hello not selected" keys Menu
  hears '|Properties of hello.|'
  press "lists: pop-up menu, Escape" keys Escape
  hears 'hello'
  # Moving in the folder list records "dir work"; back in the file list the menu names hello.
  press "lists: to the folder shortcuts, Down" keys Tab Down shift+Tab Down
  hears '|work.|'
  press "lists: back to the file shortcuts" keys Tab Up shift+Tab
  hears 'hello'
  press "lists: file shortcuts, Menu after the folder list" keys Menu
  hears '|Properties of hello.|'
  never_says 'Properties of dir work.'
  press "lists: pop-up menu, Return on Properties" keys Return
  focus_in 'Properties of : hello'
  hears 'Properties of : hello dialog'
  # One key a step: under load a second Escape can come before the first window has gone.
  press "lists: properties window, Escape" keys Escape
  focus_in 'Options'
  hears 'Options dialog'
  press "lists: Options window, Escape" keys Escape
  focus_in 'Velmo Strell'
  hears '|Options push button.|'
}

# From the bar with the focus on its Options button, back to the bar with the focus there.
picker_drive_box() {
  press "picker: Options button, Return" keys Return
  focus_in 'Options'
  hears 'Options dialog'
  press "picker: Options window, F4" keys F4
  focus_in 'File Shortcut'
  press "picker: File Shortcut window, Tab Tab to Browse, Return" keys Tab Tab Return
  focus_in 'Browse'
  hears 'Browse dialog' '|Drives combo box.|' '|c:|'
  # The drive is said, and the focus stays in the drive box until Tab takes it on.
  press "picker: drive box, Down to z:" keys Down
  hears '|z:|'
  never_says 'Folders.'
  press "picker: drive box, Tab to the folders" keys Tab
  hears '|Folders.|' '|z:\, open.|'
  # A window closed by a key's press is told "File Shortcut dialog." by its activation or,
  # when the key's release reaches the reader first, "File Shortcut dialog" with its focus.
  press "picker: picker, Escape" keys Escape
  focus_in 'File Shortcut'
  hears 'File Shortcut dialog'
  press "picker: File Shortcut window, Escape" keys Escape
  focus_in 'Options'
  hears 'Options dialog'
  press "picker: Options window, Escape" keys Escape
  focus_in 'Velmo Strell'
  hears '|Options push button.|'
}

# From the bar with the focus in its command box, back to the bar with the focus on Options.
# A folder shortcut deleted by the keyboard: the window shows the file shortcuts again, and
# the focus is in their list, never on a view option that is not the chosen one.
folder_delete_by_keyboard() {
  press "delete: bar, Tab, Return" keys Tab Return
  focus_in 'Options'
  hears 'Options dialog'
  press "delete: to the folder shortcuts" keys Tab Tab Tab Down shift+Tab
  hears '|Folder shortcuts.|'
  # Earlier cases may have added shortcuts before it, or left the list on it: docs is found
  # by its first letter.
  if ! in_order '|docs.|'; then
    press "delete: docs by its first letter" typed 'd'
    hears '|docs.|'
  fi
  # The menu's keys one a step, each once the reader told the last: under load a key sent
  # before the menu is up reaches the list instead.
  press "delete: Menu on docs" keys Menu
  hears '|Properties of docs.|'
  press "delete: Down to Delete Shortcut" keys Down
  hears '|Delete Shortcut.|'
  press "delete: Return on Delete Shortcut" keys Return
  focus_in 'Delete Shortcut'
  hears '|Are you sure you want to delete: (docs)?|' '|OK push button.|'
  press "delete: question, Return on OK" keys Return
  focus_in 'Options'
  hears '|File shortcuts.|'
  never_says 'not selected radio button'
  press "delete: Options window, Escape" keys Escape
  focus_in 'Velmo Strell'
  hears '|Options push button.|'
}
