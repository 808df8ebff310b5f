# What README.md says of the tests and of the scripts' settings holds:
# - the folders of tests/ it names as no GoogleTest program are those whose
#   CMakeLists.txt makes none;
# - the CTest tests it names as no GoogleTest programs are each made by a
#   CMakeLists.txt of tests/ and are none, and every such test of this build
#   is named (a build may leave one out: the sanitizer build makes no
#   standard_cxx17);
# - every DTM_ setting that a script reads is named.
# Run with -DROOT=<source dir> -DCHECKS=<the tests of this build that are no
# GoogleTest program, separated by commas>.
cmake_minimum_required(VERSION 3.21)
file(READ ${ROOT}/README.md readme)
set(problems "")

# The words in backquotes of a text.
function(quoted_words out text)
  string(REGEX MATCHALL "`[^`]+`" words "${text}")
  list(TRANSFORM words REPLACE "`" "")
  set(${out} ${words} PARENT_SCOPE)
endfunction()

# The text from `opening` to `closing` (a paragraph's end where empty), with
# each line break as a space.
function(statement out opening closing)
  string(FIND "${readme}" "${opening}" start)
  if(start LESS 0)
    message(FATAL_ERROR "README.md no longer says: ${opening}")
  endif()
  string(SUBSTRING "${readme}" ${start} -1 rest)
  if(closing STREQUAL "")
    set(closing "\n\n")
  endif()
  string(FIND "${rest}" "${closing}" end)
  string(SUBSTRING "${rest}" 0 ${end} text)
  string(REPLACE "\n" " " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The folders of tests/ that are no GoogleTest program.
statement(folders_text "Each folder of `tests/` is one GoogleTest program but" ", and CTest runs")
quoted_words(named_folders "${folders_text}")
list(REMOVE_ITEM named_folders tests/)
file(GLOB children LIST_DIRECTORIES true RELATIVE ${ROOT}/tests ${ROOT}/tests/*)
set(programs "")
set(other_folders "")
foreach(child ${children})
  if(NOT IS_DIRECTORY ${ROOT}/tests/${child})
    continue()
  endif()
  set(listing "")
  if(EXISTS ${ROOT}/tests/${child}/CMakeLists.txt)
    file(READ ${ROOT}/tests/${child}/CMakeLists.txt listing)
  endif()
  if(listing MATCHES "dtm_test_program\\(")
    list(APPEND programs ${child})
  else()
    list(APPEND other_folders ${child})
  endif()
endforeach()
list(SORT named_folders)
list(SORT other_folders)
if(NOT named_folders STREQUAL other_folders)
  list(APPEND problems "the folders of tests/ that are no GoogleTest program are '${other_folders}'; README.md names '${named_folders}'")
endif()

# The CTest tests that are no GoogleTest program.
statement(checks_text "The other CTest tests are checks that are no GoogleTest programs:" "")
quoted_words(named_checks "${checks_text}")
file(GLOB_RECURSE listings ${ROOT}/tests/CMakeLists.txt)
set(made "")
foreach(listing ${listings})
  file(READ ${listing} text)
  string(REGEX MATCHALL "add_test\\(NAME [A-Za-z0-9_]+" found "${text}")
  list(TRANSFORM found REPLACE "add_test\\(NAME " "")
  list(APPEND made ${found})
endforeach()
foreach(check ${named_checks})
  if(NOT check IN_LIST made OR check IN_LIST programs)
    list(APPEND problems "README.md names ${check} as a CTest test that is no GoogleTest program: no CMakeLists.txt of tests/ makes one")
  endif()
endforeach()
string(REPLACE "," ";" checks "${CHECKS}")
foreach(check ${checks})
  if(NOT check IN_LIST named_checks)
    list(APPEND problems "README.md does not name the CTest test ${check} among those that are no GoogleTest program")
  endif()
endforeach()

# The settings the scripts read.
file(GLOB scripts ${ROOT}/scripts/* ${ROOT}/bench/run ${ROOT}/.ci/*)
foreach(script ${scripts})
  file(READ ${script} text)
  string(REGEX MATCHALL "DTM_[A-Z0-9_]+" settings "${text}")
  list(REMOVE_DUPLICATES settings)
  foreach(setting ${settings})
    if(NOT readme MATCHES "${setting}[^A-Z0-9_]")
      file(RELATIVE_PATH name ${ROOT} ${script})
      list(APPEND problems "${name} reads the setting ${setting}, which README.md does not name")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "README.md says otherwise than the tree:\n  ${text}")
endif()
message(STATUS "README.md names the tests and settings as they are")
