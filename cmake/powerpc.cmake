# 32-bit big-endian Linux.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(CMAKE_CXX_COMPILER powerpc-linux-gnu-g++)

# Silences the notes on how much older compilers passed small structures.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
