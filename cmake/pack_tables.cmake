# Makes the built-in configuration in OUTPUT from the tables in TABLES; see docs/tables.md.
# A table is handled as one text, never as a list, so that its cells may hold ";" and "[".
cmake_minimum_required(VERSION 3.25)

# The rows of a file without comments and empty lines, each led by a line feed.
function(read_rows out file)
  set(text "")
  if(EXISTS ${file})
    file(READ ${file} text)
  endif()
  string(REPLACE "\r" "" text "\n${text}")
  string(REGEX REPLACE "\n#[^\n]*" "" text "${text}")
  string(REGEX REPLACE "\n+" "\n" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A table as the game reads it: the region's rows in place of their namesakes, and lines that end
# in a carriage return.
function(read_table out name region)
  read_rows(rows ${TABLES}/${name}.csv)
  if(region)
    read_rows(regional ${TABLES}/${region}/${name}.csv)
    string(REGEX MATCHALL "\n[A-Za-z0-9]+," keys "${regional}")
    foreach(key IN LISTS keys)
      string(REGEX REPLACE "${key}[^\n]*" "" rows "${rows}")
    endforeach()
    string(APPEND rows "${regional}")
  endif()
  string(SUBSTRING "${rows}\n" 1 -1 rows)
  string(REPLACE "\n" "\r\n" rows "${rows}")
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

function(json_quote out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  string(REPLACE "\r\n" "\\r\\n" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(members "")
set(comma "")
foreach(name config mission random skin end gift)
  # IOCtr's older loader reads each table from a resource of its own.
  read_table(table ${name} "")
  file(WRITE ${OUTPUT}/${name}.txt "${table}")

  foreach(region "" id br ru)
    read_table(table ${name} "${region}")
    json_quote(table "${table}")
    string(REGEX REPLACE "^_" "" member "${region}_${name}")
    string(APPEND members "${comma}\"${member}\":${table}")
    set(comma ",")
  endforeach()
endforeach()

# It is all one line, because the game's loader removes the blanks from every later one.
file(STRINGS ${TABLES}/version.txt version)
json_quote(control_data "{${members}}")
file(WRITE ${OUTPUT}/4096.json
  "{\"controlDataVersion\":${version},\"controlData\":${control_data}}\n")
