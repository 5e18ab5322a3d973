// Preprocessor support for the record macros: applying a macro to each entry of a list of up to 300 entries.
#pragma once

#define VELMOR_FOR_EACH(macro, ...) __VA_OPT__(VELMOR_RESCAN_(VELMOR_EACH_1_(macro, __VA_ARGS__)))

// Calls `macro` with the content of `entry`, which is either a single word or a list in parentheses.
#define VELMOR_CALL_WITH(macro, entry) VELMOR_CALL_(macro, VELMOR_DROP_MARK_(VELMOR_UNWRAP_ entry))

// Each rescan of the text handles another eight entries.
#define VELMOR_EACH_1_(m, a, ...) m(a) __VA_OPT__(VELMOR_EACH_2_(m, __VA_ARGS__))
#define VELMOR_EACH_2_(m, a, ...) m(a) __VA_OPT__(VELMOR_EACH_3_(m, __VA_ARGS__))
#define VELMOR_EACH_3_(m, a, ...) m(a) __VA_OPT__(VELMOR_EACH_4_(m, __VA_ARGS__))
#define VELMOR_EACH_4_(m, a, ...) m(a) __VA_OPT__(VELMOR_EACH_5_(m, __VA_ARGS__))
#define VELMOR_EACH_5_(m, a, ...) m(a) __VA_OPT__(VELMOR_EACH_6_(m, __VA_ARGS__))
#define VELMOR_EACH_6_(m, a, ...) m(a) __VA_OPT__(VELMOR_EACH_7_(m, __VA_ARGS__))
#define VELMOR_EACH_7_(m, a, ...) m(a) __VA_OPT__(VELMOR_EACH_8_(m, __VA_ARGS__))
#define VELMOR_EACH_8_(m, a, ...) m(a) __VA_OPT__(VELMOR_EACH_AGAIN_ VELMOR_PARENS_(m, __VA_ARGS__))
#define VELMOR_EACH_AGAIN_() VELMOR_EACH_1_
#define VELMOR_PARENS_ ()
#define VELMOR_RESCAN_(...) VELMOR_RESCAN_B_(VELMOR_RESCAN_B_(VELMOR_RESCAN_B_(VELMOR_RESCAN_B_(__VA_ARGS__))))
#define VELMOR_RESCAN_B_(...) VELMOR_RESCAN_C_(VELMOR_RESCAN_C_(VELMOR_RESCAN_C_(__VA_ARGS__)))
#define VELMOR_RESCAN_C_(...) VELMOR_RESCAN_D_(VELMOR_RESCAN_D_(__VA_ARGS__))
#define VELMOR_RESCAN_D_(...) __VA_ARGS__

#define VELMOR_CALL_(macro, ...) macro(__VA_ARGS__)
#define VELMOR_UNWRAP_(...) VELMOR_UNWRAP_ __VA_ARGS__
#define VELMOR_DROP_MARK_(...) VELMOR_PASTE_MARK_(__VA_ARGS__)
#define VELMOR_PASTE_MARK_(...) VELMOR_NOTHING_##__VA_ARGS__
#define VELMOR_NOTHING_VELMOR_UNWRAP_
