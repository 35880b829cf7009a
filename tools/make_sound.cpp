// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's default alarm sound, or a test tone.
//   make_sound alarm OUT.wav
//   make_sound tone OUT.(wav|mp3) FREQUENCY SECONDS [CHANNELS]
#include "SoundGen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    std::string error;
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "alarm" && argc == 3) {
        error = SoundGen::writeAlarm(argv[2]);
    } else if (what == "tone" && (argc == 5 || argc == 6)) {
        error = SoundGen::writeTone(argv[2], std::atof(argv[3]), std::atof(argv[4]), 44100,
                                    argc == 6 ? std::atoi(argv[5]) : 1);
    } else {
        std::fprintf(stderr, "usage: make_sound alarm OUT.wav\n"
                             "       make_sound tone OUT FREQUENCY SECONDS [CHANNELS]\n");
        return 2;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "make_sound: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
