# Sourced by the build scripts: ccache settings that let every clone of the
# project share cached objects. Expects $root (the checkout).
# ccache keys on paths relative to the checkout.
export CCACHE_BASEDIR=$root
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# With debug information ccache would also key on the build folder; leaving it
# out lets build/, build-deb/ and other clones share (gdb may then name another
# clone's folder as an object's compile folder).
export CCACHE_NOHASHDIR=1
