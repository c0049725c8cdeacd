#include "ui/page_mgr.h"

#include <algorithm>
#include <vector>

#include "core/log/debuger.h"
#include "core/resources/asset_path.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

struct Pages {
    /// In the order of their first show.
    std::vector<std::shared_ptr<UIPage>> m_allPages;
    /// The back stack, with its top at the end.
    std::vector<Handle<UIPage>> m_currentPageNodes;
    PageMgr::AsyncLoader delegateAsyncLoadUI;
};

/// Without the pages whose nodes something else has destroyed.
Pages& Living() {
    Pages& pages = Global<Pages>();
    std::erase_if(pages.m_allPages, [](const auto& page) { return !page->IsAlive(); });
    std::erase_if(pages.m_currentPageNodes, [](const auto& page) { return !page; });
    return pages;
}

}  // namespace

PageMgr::AsyncLoader& PageMgr::delegateAsyncLoadUI() {
    return Living().delegateAsyncLoadUI;
}

std::shared_ptr<UIPage> PageMgr::Find(std::string_view pageName) {
    const auto& pages = Living().m_allPages;
    const auto found = std::ranges::find(pages, pageName, &UIPage::Name);
    return found == pages.end() ? nullptr : *found;
}

void PageMgr::ShowPage(const std::string& pageName, std::shared_ptr<UIPage> pageInstance, PageData pageData,
                       bool isAsync, std::function<void()> callback) {
    if (!pageInstance || pageName.empty()) {
        return VeskEngine::Debuger::LogError("[UI] show page error with :" + pageName + " maybe null instance.");
    }
    std::shared_ptr<UIPage> page = Find(pageName);
    if (!page) {
        page = Living().m_allPages.emplace_back(std::move(pageInstance));
        page->name = pageName;
        if (page->uiPath.empty()) page->uiPath = AssetPath::UIPattro(pageName);
    }

    if (!page->isActive()) {
        page->m_data = std::move(pageData);
        isAsync ? page->Show(std::move(callback)) : page->Show();
    } else if (!pageData.empty()) {
        page->m_data = std::move(pageData);
        page->Refresh();
    }
}

void PageMgr::PopNode(UIPage* page) {
    if (!page) return VeskEngine::Debuger::LogError("[UI] page popup is null.");
    if (!page->CheckIfNeedBack()) return;
    auto& stack = Living().m_currentPageNodes;
    std::erase(stack, Handle(page));
    stack.emplace_back(page);
}

void PageMgr::ClosePage(UIPage* target) {
    if (!target) return;
    auto& stack = Living().m_currentPageNodes;
    const bool wasOnTop = !stack.empty() && stack.back().Get() == target;
    std::erase(stack, Handle(target));
    if (!target->isActive()) return;
    if (wasOnTop && !stack.empty()) ShowPage(stack.back()->Name(), stack.back()->shared_from_this());
    target->Hide();
}

void PageMgr::CloseAndDestroyPage(std::string_view pageName, bool isImm) {
    const std::shared_ptr<UIPage> page = Find(pageName);
    if (!page) return;
    // A fault in its Hide must not leave the page on the screen for good.
    Guarded([&] { ClosePage(page.get()); });
    std::erase(Living().m_allPages, page);
    if (!page->node_) return;
    isImm ? page->node_->Destroy() : page->node_->DestroyLater();
}

void PageMgr::Update(float deltaTime) {
    // By index, since an update may show and destroy pages.
    for (std::size_t index = 0; index < Living().m_allPages.size(); ++index) {
        const std::shared_ptr<UIPage> page = Living().m_allPages[index];
        if (page->isActive()) Guarded([&] { page->Update(deltaTime); });
    }
}
