# The screen-reader session's windows reached by the keyboard alone: Change File Path, the
# File Shortcut window opened to mend a broken shortcut, and the About window's address
# (sourced by screen_reader_session.sh on its virtual display, after its press/hears helpers).

# From the bar with the focus on its Options button, back to its command box. Change File
# Path says whose path it changes and its path now, its focus is where the keys go, and Tab
# reaches Help.
change_file_path_window() {
  press "change file path: bar, Return on Options" keys Return
  focus_in 'Options'
  hears 'Options dialog'
  # hello is the one file shortcut by now.
  press "change file path: to the file shortcuts" keys Tab Tab Tab shift+Tab
  hears '|File shortcuts.|' 'hello'
  press "change file path: Return on hello" keys Return
  focus_in 'Properties of : hello'
  hears 'Properties of : hello dialog'
  press "change file path: Alt+S" keys alt+s
  hears '|Delete Shortcut.|'
  press "change file path: Up to Change File Path" keys Up
  hears '|Change File Path.|'
  press "change file path: Return on Change File Path" keys Return
  focus_in 'File Shortcut'
  hears 'File Shortcut dialog' 'Change the path of the file shortcut hello.|' 'Its path is now c:\velmos\help.txt.|' \
    '|Filename and path: text.|'
  never_says 'Help push button.'
  press "change file path: Tab to Browse" keys Tab
  hears '|Browse push button.|'
  press "change file path: Tab to Save" keys Tab
  hears '|Save push button.|'
  press "change file path: Tab to Cancel" keys Tab
  hears '|Cancel push button.|'
  press "change file path: Tab to Help" keys Tab
  hears '|Help push button.|'
  press "change file path: Escape" keys Escape
  focus_in 'Properties of : hello'
  hears 'Properties of : hello'
  press "change file path: properties window, Escape" keys Escape
  focus_in 'Options'
  hears 'Options dialog'
  press "change file path: Options window, Escape" keys Escape
  focus_in 'Velmo Strell'
  hears '|Options push button.|'
  press "change file path: bar, shift+Tab to the command box" keys shift+Tab
  hears '|Command box text.|'
}

# From the bar with the focus in its command box, back there. A file shortcut whose folder
# is gone: two boxes, then the File Shortcut window with the name filled in, whose name
# comes before the box's text.
error_solving_window() {
  # After hello in the list, so that End finds it whichever entry the list stands on.
  printf 'c:\\gone\r\n' >"$work/prefix/drive_c/velmos/missing"
  printf 'c:\\gone\\notes.txt\r\n' >"$work/prefix/drive_c/velmos/missing.ex"
  press "error solving: bar, Tab, Return on Options" keys Tab Return
  focus_in 'Options'
  hears 'Options dialog'
  press "error solving: to the file shortcuts" keys Tab Tab Tab shift+Tab
  hears '|File shortcuts.|'
  press "error solving: End" keys End
  hears '|missing.|'
  press "error solving: Return on missing" keys Return
  asked 'Error Solving' "|There is an error in this file shortcut: The path or filename doesn't exist.|" \
    'Do you want to change the path of missing?|' '|Yes push button.|'
  press "error solving: Return on Yes" keys Return
  asked 'Error Solving' '|The original path was: c:\gone\notes.txt.|' '|OK push button.|'
  press "error solving: Return on OK" keys Return
  focus_in 'File Shortcut'
  hears 'File Shortcut dialog' '|Type your file shortcut name: text.|' 'missing'
  ! spoken | sed '/File Shortcut dialog/,$d' | grep -qF missing ||
    fail "$case_name: the name box was read before its window: $(spoken | tr '\n' '|')"
  press "error solving: Escape" keys Escape
  focus_in 'Options'
  hears 'Options dialog'
  press "error solving: Options window, Escape" keys Escape
  focus_in 'Velmo Strell'
  hears '|Options push button.|'
  press "error solving: bar, shift+Tab to the command box" keys shift+Tab
  hears '|Command box text.|'
  rm -f "$work/prefix/drive_c/velmos/missing" "$work/prefix/drive_c/velmos/missing.ex"
}

# From the bar with the focus in its command box, back there. The address is reached by Tab
# and opens a mail to it.
about_address() {
  press "about: bar, support, Return" typed 'support'
  keys Return
  focus_in 'About Velmo Strell'
  hears 'About Velmo Strell dialog' '|Close push button.|'
  press "about: Tab to the web site button" keys Tab
  hears "|Visit Orvane Software's Web Site push button.|"
  press "about: Tab to the address" keys Tab
  hears 'link'
  press "about: Return on the address" keys Return
  wait_until opened_count 1 || fail "$case_name: nothing was opened"
  grep -qx 'mailto:.*@.*' "$work/opened" || fail "$case_name: opened $(cat "$work/opened")"
  press "about: Escape" keys Escape
  focus_in 'Velmo Strell'
  hears '|Command box text.|'
}
