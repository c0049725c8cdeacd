#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/util/class_name.h"
#include "ui/ui_page.h"

/// Opens, refreshes, closes and destroys pages, by their class. Opening one never hides another.
class PageMgr {
public:
    using AsyncLoader =
        std::function<void(const std::string& path, std::function<void(const engine::Layout*)> onLoaded)>;

    PageMgr() = delete;

    /// Opens the page with these values as its data, making it if need be. One that is open already is refreshed if
    /// there are values, and otherwise left alone. Literals and views of text arrive as std::string.
    template <class T, class... Values>
    static T& ShowPage(Values&&... values) {
        std::shared_ptr<UIPage> page = Find(ClassName<T>());
        if (!page) page = std::make_shared<T>();
        PageData pageData;
        (pageData.push_back(Boxed(std::forward<Values>(values))), ...);
        ShowPage(ClassName<T>(), page, std::move(pageData));
        return static_cast<T&>(*page);
    }

    /// A page that is registered under the name is taken in place of `pageInstance`. With `isAsync` its layout comes
    /// from `delegateAsyncLoadUI`, and `callback` follows the opening.
    static void ShowPage(const std::string& pageName, std::shared_ptr<UIPage> pageInstance, PageData pageData = {},
                         bool isAsync = false, std::function<void()> callback = {});

    /// Hides it. Its next show finds it as it was left.
    template <class T>
    static void ClosePage() {
        ClosePage(GetPageByName<T>());
    }
    static void ClosePage(UIPage* target);

    /// Hides and forgets it. It and its nodes go on working to the end of the frame, unless `isImm`.
    template <class T>
    static void CloseAndDestroyPage(bool isImm = false) {
        CloseAndDestroyPage(ClassName<T>(), isImm);
    }
    static void CloseAndDestroyPage(std::string_view pageName, bool isImm = false);

    /// The page, open or hidden; null before its first show and once it has been destroyed.
    template <class T>
    static T* GetPageByName() {
        return static_cast<T*>(Find(ClassName<T>()).get());
    }

    /// Puts a page that belongs on the back stack on top of it.
    static void PopNode(UIPage* page);
    static bool CheckIfNeedBack(const UIPage* page) { return page && page->CheckIfNeedBack(); }
    static void Update(float deltaTime);

    /// While it is empty, an asynchronous show loads at once.
    static AsyncLoader& delegateAsyncLoadUI();

private:
    static std::shared_ptr<UIPage> Find(std::string_view pageName);

    template <class Value>
    static std::any Boxed(Value&& value) {
        using Plain = std::decay_t<Value>;
        if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, std::string_view>) {
            return std::string(value);
        } else {
            return std::forward<Value>(value);
        }
    }
};
