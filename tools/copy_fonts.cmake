# Places the DejaVu TrueType fonts (Debian's fonts-dejavu-core) into the asset tree.
file(MAKE_DIRECTORY ${DST})
foreach(f DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSerif.ttf DejaVuSansMono.ttf
    DejaVuSerif-Bold.ttf DejaVuSerif-Italic.ttf DejaVuSerif-BoldItalic.ttf)
  if(EXISTS ${SRC}/${f})
    file(COPY ${SRC}/${f} DESTINATION ${DST})
  else()
    message(WARNING "font ${SRC}/${f} missing: install fonts-dejavu-core")
  endif()
endforeach()
