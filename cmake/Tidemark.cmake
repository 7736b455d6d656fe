# Build helpers shared by every folder. Folders glob their own sources so that
# adding a unit never means editing a CMake file elsewhere.

set(TIDEMARK_PROGRAMS_DIR ${CMAKE_BINARY_DIR}/programs)
define_property(GLOBAL PROPERTY TIDEMARK_MODEL_LIBRARIES
  BRIEF_DOCS "Libraries that must not depend on Qt::Widgets" FULL_DOCS "See tidemark_model_library")

# A model library: records, computations, file formats and drawing onto images.
# QtCore and QtGui at most, so everything in it tests without a display.
function(tidemark_model_library name dir)
  _tidemark_library(${name} "${dir}" Qt6::Core Qt6::Gui ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TIDEMARK_MODEL_LIBRARIES ${name})
endfunction()

# The units of the folders in dirs (one folder, or a list of the folders a
# library is made of). A folder whose units have not been written yet still
# gives a target to link. Includes are found from the repository root alone.
function(_tidemark_library name dirs)
  set(sources "")
  foreach(dir ${dirs})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
    list(APPEND sources ${found})
  endforeach()
  if(sources MATCHES "\\.cpp")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# A widgets library beside a model library: its dialogs, forms and adapters.
function(tidemark_widgets_library name dir)
  _tidemark_library(${name} "${dir}" Qt6::Widgets ${ARGN})
endfunction()

function(_tidemark_collect_links target out)
  set(seen ${${out}})
  if(NOT TARGET ${target} OR target IN_LIST seen)
    set(${out} ${seen} PARENT_SCOPE)
    return()
  endif()
  list(APPEND seen ${target})
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    _tidemark_collect_links(${aliased} seen)
  endif()
  foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(links ${target} ${prop})
    if(links)
      foreach(link ${links})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        _tidemark_collect_links(${link} seen)
      endforeach()
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when a model library reaches Qt::Widgets, directly or
# through another library.
function(tidemark_check_model_libraries)
  get_property(models GLOBAL PROPERTY TIDEMARK_MODEL_LIBRARIES)
  foreach(model ${models})
    set(reached "")
    _tidemark_collect_links(${model} reached)
    foreach(forbidden Qt6::Widgets Qt::Widgets Qt6::WidgetsPrivate)
      if(forbidden IN_LIST reached)
        message(FATAL_ERROR "Model library ${model} links ${forbidden}; models must test without a display.")
      endif()
    endforeach()
  endforeach()
endfunction()

# A program: its executable goes into build/programs/<Folder>/ beside its content
# folders, so it runs from the build tree the way it runs when installed.
function(tidemark_program target folder)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS;CONTENT" ${ARGN})
  add_executable(${target} ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBS})
  target_compile_definitions(${target} PRIVATE TIDEMARK_VERSION="${PROJECT_VERSION}")
  set(outdir ${TIDEMARK_PROGRAMS_DIR}/${folder})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${outdir})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}-content.stamp)
  set(copies "")
  set(deps "")
  foreach(src ${P_CONTENT})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${src}/*)
    list(APPEND deps ${files})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_directory ${src} ${outdir})
  endforeach()
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}/HTML ${outdir}/Video ${outdir}/Help
    ${copies}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${deps}
    COMMENT "Assembling the ${folder} program folder")
  add_custom_target(${target}_content DEPENDS ${stamp})
  add_dependencies(${target} ${target}_content)
endfunction()

# GoogleTest tests of one folder: every *.cpp in it, one executable, one ctest
# entry per test. Label "model" runs without a display (and in the sanitizer
# build); "gui" needs the offscreen platform; "gl" needs a real X server (xvfb).
function(tidemark_gtest name)
  cmake_parse_arguments(T "" "LABEL" "LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL model)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(NOT ";${sources};" MATCHES "/main\\.cpp;")
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    TIDEMARK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TIDEMARK_PROGRAMS_DIR="${TIDEMARK_PROGRAMS_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${T_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A Qt Test for a form: one source, one executable, run offscreen.
function(tidemark_qtest name source)
  cmake_parse_arguments(T "" "LABEL" "LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL gui)
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
  target_compile_definitions(${name} PRIVATE
    TIDEMARK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TIDEMARK_PROGRAMS_DIR="${TIDEMARK_PROGRAMS_DIR}")
  if(T_LABEL STREQUAL "gl")
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES LABELS ${T_LABEL})
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt.
function(tidemark_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# The river map strips, photographs and splash picture of a program, drawn by tools/riverart
# into its program folder's HTML/images whenever the program is built.
function(tidemark_river_pictures target folder set)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}-riverart.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
      $<TARGET_FILE:tidemark-riverart> ${set} ${TIDEMARK_PROGRAMS_DIR}/${folder}/HTML/images
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS tidemark-riverart
    COMMENT "Drawing the ${folder} river pictures")
  add_custom_target(${target}_riverart DEPENDS ${stamp})
  add_dependencies(${target} ${target}_riverart)
endfunction()

# A cross-check script run by ctest with the inspect tool as its argument. The
# Python modules it imports (numpy, scipy) come from Debian's packages, which
# belong to the system interpreter; a python3 found first on the PATH (a
# virtual environment) may not see them.
function(tidemark_python_check name script module)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(python ${Python3_EXECUTABLE})
  execute_process(COMMAND ${python} -c "import ${module}" RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
  if(missing AND EXISTS /usr/bin/python3)
    set(python /usr/bin/python3)
  endif()
  add_test(NAME ${name} COMMAND ${python} ${script} $<TARGET_FILE:tidemark-inspect>)
  set_tests_properties(${name} PROPERTIES LABELS model)
endfunction()

# The video clips that a program's information pages link, drawn by
# tools/make_clips into its program folder's Video folder.
function(tidemark_clips target folder)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}-clips.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
      $<TARGET_FILE:tidemark-make-clips> ${TIDEMARK_PROGRAMS_DIR}/${folder}/Video ${ARGN}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS tidemark-make-clips
    COMMENT "Drawing the ${folder} video clips")
  add_custom_target(${target}_clips DEPENDS ${stamp})
  add_dependencies(${target} ${target}_clips)
endfunction()

# The program's help collection: the sources of content/help compiled by Qt's
# qhelpgenerator into Help/<base>.qhc and Help/<base>.qch of its program folder.
function(tidemark_help target folder base)
  # Qt's tools package knows where qhelpgenerator is; its imported target is
  # seen only in this folder, so the path itself is kept.
  if(NOT TIDEMARK_QHELPGENERATOR_PATH)
    find_package(Qt6 QUIET COMPONENTS ToolsTools)
    if(TARGET Qt6::qhelpgenerator)
      get_target_property(generator Qt6::qhelpgenerator LOCATION)
    else()
      find_program(generator qhelpgenerator REQUIRED
        PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/libexec NO_DEFAULT_PATH)
    endif()
    set(TIDEMARK_QHELPGENERATOR_PATH ${generator} CACHE INTERNAL "qhelpgenerator")
  endif()
  set(source ${CMAKE_SOURCE_DIR}/content/help)
  set(work ${CMAKE_BINARY_DIR}/help/${base})
  set(out ${TIDEMARK_PROGRAMS_DIR}/${folder}/Help)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source}/*)
  add_custom_command(OUTPUT ${out}/${base}.qhc ${out}/${base}.qch
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${work}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${work}
    COMMAND ${TIDEMARK_QHELPGENERATOR_PATH} ${work}/${base}.qhcp -o ${work}/${base}.qhc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${work}/${base}.qhc ${work}/${base}.qch ${out}
    DEPENDS ${sources}
    COMMENT "Compiling the ${folder} help collection")
  add_custom_target(${target}_help DEPENDS ${out}/${base}.qhc ${out}/${base}.qch)
  add_dependencies(${target} ${target}_help)
endfunction()
