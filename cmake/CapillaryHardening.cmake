# Debian's hardening flags (dpkg-buildflags with hardening=+all), so that the programs are built
# as Debian builds its own: a strong stack protector, fortified string and memory functions,
# format checks, and a relocation table made read-only once every symbol is bound at start-up.
# Fortifying needs the optimiser, so only optimised builds have it, and sanitizer builds keep
# their own checks instead.
option(CAPILLARY_HARDEN "Build with Debian's hardening flags" ON)
if(CAPILLARY_HARDEN)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  if(NOT CAPILLARY_SANITIZE)
    set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE>" "$<${optimised}:-D_FORTIFY_SOURCE=2>")
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
