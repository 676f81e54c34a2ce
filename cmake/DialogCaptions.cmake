# plumora_dialog_captions(OUT TEMPLATE...) writes OUT, a C++ source that lists every caption of the
# dialog templates as a QT_TRANSLATE_NOOP entry, so that the translators' tools, which read sources but
# not templates, offer them for translation. Run at configure time; a changed template configures again.
function(plumora_dialog_captions out)
  set(body "")
  set(seen "")
  foreach(template ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
    file(STRINGS ${template} lines ENCODING UTF-8)
    get_filename_component(name ${template} NAME)
    foreach(line IN LISTS lines)
      # The first quoted text of a line that starts with a keyword taking a caption; a template doubles
      # a quote inside its text.
      if(line MATCHES "^[ \t]*(CAPTION|LTEXT|RTEXT|CTEXT|GROUPBOX|PUSHBUTTON|DEFPUSHBUTTON|AUTOCHECKBOX|CHECKBOX|AUTORADIOBUTTON|RADIOBUTTON|CONTROL)[ \t]+\"((\"\"|[^\"])*)\"")
        set(text "${CMAKE_MATCH_2}")
        if(NOT text STREQUAL "" AND NOT "${name}:${text}" IN_LIST seen)
          list(APPEND seen "${name}:${text}")
          string(REPLACE "\\" "\\\\" text "${text}")
          string(REPLACE "\"\"" "\\\"" text "${text}")
          string(APPEND body "    QT_TRANSLATE_NOOP(\"DialogTemplate\", \"${text}\"),  // ${name}\n")
        endif()
      endif()
    endforeach()
  endforeach()
  string(CONCAT source "// Generated from the dialog templates by cmake/DialogCaptions.cmake: their captions, for lupdate.\n"
                "#include <QtGlobal>\n\n"
                "[[maybe_unused]] static const char* const kDialogCaptions[] = {\n${body}};\n")
  file(WRITE ${out}.new "${source}")
  configure_file(${out}.new ${out} COPYONLY)
endfunction()
