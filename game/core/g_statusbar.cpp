/*
 * Holds three layout scripts and picks one by game mode. The engine reads a script from left to
 * right: position words move the drawing point and later words draw there. ModeStatusBar hands out
 * a pointer to constant text that needs no freeing.
 */
#include "core/g_statusbar.h"

#include "core/g_cvars.h"

// What stands between "if n" and "endif" is drawn only while stat n is not zero. "pic 0" means the
// picture that stat 0 names, not picture 0.
const char single_statusbar[] =
    "yb\t-24 xv\t0 hnum xv\t50 yb\t-24 pic 0 yb\t-24 "
    "if 2 \txv\t100 \tanum \txv\t150 \tpic 2 endif "
    "if 4 \txv\t200 \trnum \txv\t250 \tpic 4 endif "
    "yb\t-24 "
    "if 6 \txv\t288 \tpic 6 endif "
    "yb\t-50 "
    "if 7 \txv\t0 \tpic 7 \txv\t26 \tyb\t-42 \tstat_string 8 \tyb\t-50 endif "
    "if 9 \txv\t262 \tnum\t2\t10 \txv\t296 \tpic\t9 endif "
    "if 11 \txv\t148 \tpic\t11 endif ";

const char dm_statusbar[] =
    "yb\t-24 xv\t0 hnum xv\t50 yb\t-24 pic 0 yb\t-24 "
    "if 2 \txv\t100 \tanum \txv\t150 \tpic 2 endif "
    "if 4 \txv\t200    yb\t-24 \trnum \txv\t250 \tpic 4 endif "
    "yb\t-24 "
    "if 6 \txv\t288 \tpic 6 endif "
    "yb\t-50 "
    "if 7 \txv\t0 \tpic 7 \txv\t26 \tyb\t-42 \tstat_string 8 \tyb\t-50 endif "
    "if 9 \txv\t246 \tnum\t2\t10 \txv\t296 \tpic\t9 endif "
    "if 11 \txv\t148 \tpic\t11 endif "
    "xr\t-50 yt 2 num 3 14";

const char ctf_statusbar[] =
    "yb\t-24 xv\t0 hnum xv\t50 yb\t-24 pic 0 "
    "if 2 \txv\t100 \tanum \txv\t150 \tpic 2 endif "
    "if 4 \txv\t200 \trnum \txv\t250 \tpic 4 endif "
    "if 6 \txv\t288 \tpic 6 endif "
    "yb\t-50 "
    "if 7 \txv\t0 \tpic 7 \txv\t26 \tyb\t-42 \tstat_string 8 \tyb\t-50 endif "
    "if 9 xv 246 num 2 10 xv 296 pic 9 endif "
    "if 11 xv 148 pic 11 endif "
    "xr\t-50 yt 2 num 3 14 yb -129 "
    "if 26 xr -26 pic 26 endif "
    "yb -102 "
    "if 17 xr -26 pic 17 endif "
    "xr -62 num 2 18 "
    "if 22 yb -104 xr -28 pic 22 endif "
    "yb -75 "
    "if 19 xr -26 pic 19 endif "
    "xr -62 num 2 20 "
    "if 23 yb -77 xr -28 pic 23 endif "
    "if 21 yt 26 xr -24 pic 21 endif "
    "if 27 xv 0 yb -58 string \"Viewing\" xv 64 stat_string 27 endif ";

// Deathmatch is asked first, so a CTF setting without deathmatch still gets the single-player
// layout.
const char* ModeStatusBar() {
    if (!IsDeathmatch()) {
        return single_statusbar;
    }
    return IsCtf() ? ctf_statusbar : dm_statusbar;
}
