# Run at every build: writes the product constants with the current revision. An unchanged file is left alone.
execute_process(COMMAND git -C "${SOURCE}" rev-parse --short HEAD
    OUTPUT_VARIABLE ZRV_BUILD_MARK OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(ZRV_BUILD_MARK STREQUAL "")
    set(ZRV_BUILD_MARK unknown)
endif()
configure_file("${SOURCE}/util/product.cpp.in" "${OUTPUT}" @ONLY)
