/*
 * Each handle copies its description and counts itself in when made and out when destroyed.
 */
#include "fonthandle.h"

namespace {
int liveHandles = 0;
}

TFontHandle::TFontHandle(const TLogFont& logFont) : logFont_(logFont) { ++liveHandles; }

TFontHandle::~TFontHandle() { --liveHandles; }

int TFontHandle::LiveCount() { return liveHandles; }

HFONT CreateFontIndirect(const TLogFont& logFont) { return std::make_unique<TFontHandle>(logFont); }
