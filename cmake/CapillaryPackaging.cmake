# Manual pages, documentation and the Debian package: `cpack -G DEB` in the build folder makes
# tolmerk-capillary-design_VERSION_ARCH.deb with both programs in /usr/bin, the desktop entry,
# the AppStream metadata, the icons, the *.cqz file type, the artwork, the manual pages, and
# the README, notes, copyright and changelog in /usr/share/doc/tolmerk-capillary-design.
include(GNUInstallDirs)

set(manual_pages capillary-size)
if(CAPILLARY_BUILD_UI)
  list(APPEND manual_pages capillary-design)
endif()
set(compressed_pages)
foreach(page IN LISTS manual_pages)
  set(source ${PROJECT_BINARY_DIR}/man/${page}.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1 ${source} @ONLY)
  # Compressed without a name or time stamp, so that the page is the same at every build.
  add_custom_command(OUTPUT ${source}.gz
    COMMAND gzip -9nkf ${source}
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${page}(1)")
  list(APPEND compressed_pages ${source}.gz)
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${compressed_pages})
install(FILES ${compressed_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME tolmerk-capillary-design)
set(CPACK_PACKAGE_CONTACT "Tolmerk <support@tolmerk.example>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tolmerk.example")

# The package's documentation folder: the README and the notes in docs/ (what the models assume
# and how they were checked), the copyright in Debian's machine-readable format with LICENSE's
# text, and the changelog. All but the copyright are compressed as the manual pages are.
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})

string(REGEX REPLACE "^Copyright \\(c\\) " "" CAPILLARY_COPYRIGHT_YEARS_AND_HOLDER
  "${CAPILLARY_PRODUCT_COPYRIGHT}")
# The licence's text is what follows its copyright line, each line indented and an empty one
# written as " .", as the format asks.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(FIND "${license}" "${CAPILLARY_PRODUCT_COPYRIGHT}" copyright_at)
if(copyright_at EQUAL -1)
  message(FATAL_ERROR "LICENSE does not hold the line \"${CAPILLARY_PRODUCT_COPYRIGHT}\"")
endif()
string(LENGTH "${CAPILLARY_PRODUCT_COPYRIGHT}" copyright_length)
math(EXPR text_at "${copyright_at} + ${copyright_length}")
string(SUBSTRING "${license}" ${text_at} -1 license)
string(STRIP "${license}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " CAPILLARY_LICENSE_TEXT " ${license}")
configure_file(${PROJECT_SOURCE_DIR}/docs/debian/copyright.in ${PROJECT_BINARY_DIR}/doc/copyright
  @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/doc/copyright DESTINATION ${doc_dir})

file(GLOB doc_notes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
set(compressed_docs)
foreach(doc IN ITEMS ${PROJECT_SOURCE_DIR}/README.md ${doc_notes}
    ${PROJECT_SOURCE_DIR}/docs/debian/changelog)
  get_filename_component(name ${doc} NAME)
  set(copy ${PROJECT_BINARY_DIR}/doc/${name})
  configure_file(${doc} ${copy} COPYONLY)
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND gzip -9nkf ${copy}
    DEPENDS ${copy}
    COMMENT "Compressing ${name}")
  list(APPEND compressed_docs ${copy}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${compressed_docs})
install(FILES ${compressed_docs} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR Tolmerk)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "capillary tube sizing for refrigeration circuits")
# The long description as control-file lines of their own.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "${CAPILLARY_PRODUCT_TITLE} sizes the capillary tube, the fixed expansion"
  "device, of a small refrigeration or air-conditioning circuit: the smallest"
  "standard bore that meets a pressure drop limit, with its velocity, length"
  "and pressure drops, for R22, R134a, R407C and R404A."
  "."
  "The package holds the desktop program capillary-design and the command-line"
  "sizer capillary-size.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link come from dpkg-shlibdeps; the window also needs Qt's
# platform plugins and the fonts its layout was fitted to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-dejavu-extra")
include(CPack)
