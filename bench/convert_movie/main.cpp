// convert_movie IN OUT: one conversion to MPEG-2 through Encodra; exits with the result code.

#include "encoder_lib/encodra.h"

int main(int argc, char** argv) {
  return argc == 3 ? DirectShowToMpeg2(argv[1], argv[2], nullptr) : 64;
}
