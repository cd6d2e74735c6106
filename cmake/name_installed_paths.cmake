# Run once the files are installed, when the prefix is known: the desktop entry names the program
# and its icon by their installed paths, since a prefix such as /opt/plinkora is on neither PATH nor
# the icons' search path.

# The escapes of every value in a desktop entry.
function(escape_value out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Exec takes a program whose path holds a reserved character in double quotes, with a backslash
# before each of the four characters that quotes do not hide, and a percent sign doubled.
function(exec_value out path)
  if(path MATCHES "[] \t\n\"'\\\\<>~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" path "${path}")
    set(path "\"${path}\"")
  endif()
  string(REPLACE "%" "%%" path "${path}")
  escape_value(path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

exec_value(PROGRAM "${CMAKE_INSTALL_PREFIX}/bin/plinkora")
escape_value(ICON "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps/plinkora.svg")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/plinkora.desktop")
file(READ "${entry}" text)
string(CONFIGURE "${text}" text @ONLY)
file(WRITE "${entry}" "${text}")
