# Finds the installed fonts, and lists them for the engine as rows of {name, path}.
set(font_rows "")
foreach(font Dosis-SemiBold.otf Dosis-ExtraBold.otf NotoSansArabic-Bold.ttf wqy-microhei.ttc)
  string(MAKE_C_IDENTIFIER "LUDOMAX_FONT_${font}" font_path)
  find_file(${font_path} ${font} REQUIRED
    PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
    PATH_SUFFIXES share/fonts share/fonts/opentype/dosis share/fonts/truetype/noto share/fonts/truetype/wqy
                  share/fonts/noto share/fonts/wenquanyi/wqy-microhei)
  string(APPEND font_rows "{\"${font}\", \"${${font_path}}\"},\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/engine/installed_fonts.inc CONTENT "${font_rows}")
