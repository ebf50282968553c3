# The web element's texts: its own (cpp/element_text), the translator on a table of the
# translation files' finished translations (cpp/web_translator), and that table, generated at
# build time by tools/translation_table.py from resources/translations/*.ts for the contexts the
# element shows: the viewer model's texts, the reference window's captions and the element's own.
# Used by the WebAssembly module and, natively, by the element's tests and drawing-call driver.
include_guard(GLOBAL)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(xvexo_web_dir ${CMAKE_SOURCE_DIR}/web)
set(xvexo_web_contexts InterfaceText,ReferenceWindow,XVexoViewElement)
file(GLOB xvexo_web_ts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/*.ts)
set(xvexo_web_table ${CMAKE_BINARY_DIR}/web_generated/translation_table.cpp)
add_custom_command(
  OUTPUT ${xvexo_web_table}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web_generated
  COMMAND Python3::Interpreter ${xvexo_web_dir}/tools/translation_table.py ${xvexo_web_table}
          ${xvexo_web_contexts} ${xvexo_web_ts}
  DEPENDS ${xvexo_web_dir}/tools/translation_table.py ${xvexo_web_ts}
  COMMENT "Writing the web element's translation table"
  VERBATIM)

add_library(xvexo_web_texts STATIC
  ${xvexo_web_dir}/cpp/element_text.cpp
  ${xvexo_web_dir}/cpp/web_translator.cpp
  ${xvexo_web_table}
)
target_include_directories(xvexo_web_texts PUBLIC ${xvexo_web_dir}/cpp)
target_link_libraries(xvexo_web_texts PUBLIC xvexo_display PRIVATE xvexo_options)
set_target_properties(xvexo_web_texts PROPERTIES AUTOMOC OFF)
