/*
 * Hands a toast's text to TipView as its page data, through one shared object.
 */
#include "ui/pages/tip_mgr.h"

#include "engine/core/global.h"
#include "ui/page_mgr.h"
#include "ui/pages/tip_view.h"

TipMgr& TipMgr::GetInstance() {
    return engine::Global<TipMgr>();
}

void TipMgr::ShowTips(std::string_view content) {
    PageMgr::ShowPage<TipView>(content);
}
