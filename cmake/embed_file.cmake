# Writes a C++ source that holds the bytes of a file, so the program carries
# the shipped sample with it wherever it is built or installed.
#   cmake -DINPUT=data/mat-ss.txt -DOUTPUT=sample.cpp -DNAMESPACE=plandor::materials
#         -DFUNCTION=sampleMaterialFile -P embed_file.cmake
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
set(body "")
set(at 0)
while(at LESS digits)
  string(SUBSTRING "${hex}" ${at} 32 chunk)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," chunk "${chunk}")
  string(APPEND body "    ${chunk}\n")
  math(EXPR at "${at} + 32")
endwhile()
file(WRITE ${OUTPUT}.tmp
"// Generated from ${INPUT} at build time; edit that file, not this one.
#include <string_view>

namespace ${NAMESPACE} {

namespace {
constexpr unsigned char kBytes[] = {
${body}    0};
}  // namespace

std::string_view ${FUNCTION}() {
  return {reinterpret_cast<const char*>(kBytes), ${size}};
}

}  // namespace ${NAMESPACE}
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
