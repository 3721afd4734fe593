# SPDX-License-Identifier: GPL-3.0-or-later
# The file device (platform/media/file): its test media, its tests and its benchmark.
#
# The media are made at build time into <build>/testdata/media/, never downloaded: wave files
# and a text file by our own generator, MIDI files by our MIDI writer, a few seconds of AVI and
# MPEG by GStreamer's test sources and the encoders and muxers of the installed plugins.

set(FILE_MEDIA_DIR ${CMAKE_BINARY_DIR}/testdata/media)

add_executable(file_media_write ${CMAKE_SOURCE_DIR}/resources/generators/file_media_write.cpp)
target_compile_options(file_media_write PRIVATE ${TONALIA_WARNINGS})
add_executable(midi_write ${CMAKE_SOURCE_DIR}/resources/generators/midi_write.cpp)
target_compile_options(midi_write PRIVATE ${TONALIA_WARNINGS})

# file_media(OUTPUT name COMMAND ...): one generated medium.
function(file_media name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;DEPENDS")
    add_custom_command(OUTPUT ${FILE_MEDIA_DIR}/${name}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${FILE_MEDIA_DIR}
                       COMMAND ${arg_COMMAND}
                       DEPENDS ${arg_DEPENDS} VERBATIM
                       COMMENT "Generating test medium ${name}")
    set_property(GLOBAL APPEND PROPERTY TONALIA_FILE_MEDIA ${FILE_MEDIA_DIR}/${name})
endfunction()

file_media(tone.wav COMMAND file_media_write wav ${FILE_MEDIA_DIR}/tone.wav 4
           DEPENDS file_media_write)
file_media(long.wav COMMAND file_media_write wav ${FILE_MEDIA_DIR}/long.wav 20 44100 2
           DEPENDS file_media_write)
file_media(truncated.wav COMMAND file_media_write cut ${FILE_MEDIA_DIR}/truncated.wav 30
           DEPENDS file_media_write)
file_media(tagged.wav COMMAND file_media_write tagged ${FILE_MEDIA_DIR}/tagged.wav
           "Night Train" "The Quiet Hours" "Late Songs" DEPENDS file_media_write)
file_media(text.wav COMMAND file_media_write text ${FILE_MEDIA_DIR}/text.wav
           DEPENDS file_media_write)
file_media(tune.mid COMMAND midi_write ${FILE_MEDIA_DIR}/tune.mid 4 DEPENDS midi_write)
file_media(tune.rmi COMMAND midi_write ${FILE_MEDIA_DIR}/tune.rmi 4 --rmi DEPENDS midi_write)

find_program(GST_LAUNCH gst-launch-1.0)
if(GST_LAUNCH)
    # Three seconds: 75 frames at 25 a second, and three seconds of a 440 Hz tone.
    set(FILE_VIDEO videotestsrc num-buffers=75 !
        video/x-raw,width=160,height=120,framerate=25/1 ! videoconvert)
    file_media(clip.avi COMMAND ${GST_LAUNCH} -q -e ${FILE_VIDEO} ! jpegenc ! avimux name=mux
               ! filesink location=${FILE_MEDIA_DIR}/clip.avi
               audiotestsrc num-buffers=150 samplesperbuffer=441
               ! audio/x-raw,rate=22050,channels=1,format=S16LE ! mux.)
    # mplex now and then stops with "Invalid MPEG Audio stream header" on input it reads well
    # the next time (seen once in many hundred runs, on a busy machine): run it again.
    file_media(clip.mpg COMMAND ${CMAKE_SOURCE_DIR}/scripts/retry 3
               ${GST_LAUNCH} -q -e ${FILE_VIDEO} ! mpeg2enc format=0
               ! mplex name=mux ! filesink location=${FILE_MEDIA_DIR}/clip.mpg
               audiotestsrc num-buffers=150 samplesperbuffer=882
               ! audio/x-raw,rate=44100,channels=1 ! audioconvert ! avenc_mp2 ! mpegaudioparse
               ! mux.)
else()
    message(WARNING "gst-launch-1.0 not found: the AVI and MPEG test media are not made")
endif()

get_property(file_media_outputs GLOBAL PROPERTY TONALIA_FILE_MEDIA)
add_custom_target(file_test_media ALL DEPENDS ${file_media_outputs})

tonalia_add_test_suite(file_device_tests devices/file)
if(TARGET file_device_tests)
    add_dependencies(file_device_tests file_test_media)
    add_dependencies(file_device_tests translations) # a message in German reads the .qm files
endif()

# make bench: CPU time of playing long.wav through the device beside gst-launch-1.0.
tonalia_add_bench(file_playback_bench ${CMAKE_SOURCE_DIR}/bench/file_playback.cpp)
target_link_libraries(file_playback_bench PRIVATE tonalia_core)
add_dependencies(file_playback_bench file_test_media)
