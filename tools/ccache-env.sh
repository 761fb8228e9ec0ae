# Sourced by the build scripts: ccache settings that let every clone of the
# project share cached objects. Expects $root (the checkout).
# ccache keys on paths relative to the checkout.
export CCACHE_BASEDIR=$root
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# With debug information ccache would also key on the build folder; leaving it
# out lets build/, build-deb/ and other clones share (gdb may then name another
# clone's folder as an object's compile folder).
export CCACHE_NOHASHDIR=1
# Depend mode takes the headers from the compiler's dependency file instead of
# running the preprocessor a second time, and the inode cache hashes a
# precompiled header (about 200 MB) once rather than for every file that
# reads it: together they took a second per file from a build with an empty
# cache (a fresh CI machine), and a hit is still a hit.
export CCACHE_DEPEND=1
export CCACHE_INODECACHE=1
