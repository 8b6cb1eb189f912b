#pragma once

#include "engine/core/Observers.h"
#include "engine/tasks/Task.h"
#include "foundation/core/BigAmount.h"
#include "foundation/core/Singleton.h"

#include <deque>

namespace tuskhold {

class IMoneyObserver {
public:
    virtual ~IMoneyObserver() = default;
    virtual void OnMoneyChange(const BigAmount& money) = 0;
};

class IShowMoneyObserver {
public:
    virtual ~IShowMoneyObserver() = default;
    virtual void OnShowMoneyChange(const BigAmount& showMoney) = 0;
};

class IGemObserver {
public:
    virtual ~IGemObserver() = default;
    virtual void OnGemChange(int gem) = 0;
};

class IShowGemObserver {
public:
    virtual ~IShowGemObserver() = default;
    virtual void OnShowGemChange(int showGem) = 0;
};

class IOrcCountObserver {
public:
    virtual ~IOrcCountObserver() = default;
    virtual void OnOrcCountChange(int orcCount) = 0;
};

/// The two currencies and the number of orcs in the camp.
///
/// Each currency has a real value, which the rules use and the record keeps, and a shown value, which counts up to it
/// on the HUD. Observers hear of every change, but not of the value at the time they register.
class ValueSystem : public Singleton<ValueSystem> {
public:
    static constexpr int MaxOrcCount = 500;

    /// Takes the balances from the record. Changes before this do not reach the record.
    void Init();
    bool IsInit() const { return isInit; }

    const BigAmount& Money() const { return money; }
    void SetMoney(BigAmount amount);
    const BigAmount& ShowMoney() const { return showMoney; }
    void SetShowMoney(BigAmount amount);

    /// Without the count-up the shown money stays behind until someone, such as a flying coin, calls
    /// `ReadyMoneyTween`. The amounts are copies, since an observer may change the original, such as a price.
    void AddMoney(BigAmount addMoney, bool withTween);
    void MinusMoney(BigAmount minusMoney);

    /// Count-ups run one after another. When several are waiting, they are added together.
    void ReadyMoneyTween(const BigAmount& diff);

    int Gem() const { return gem; }
    void SetGem(int count); ///< Saves the record.
    int ShowGem() const { return showGem; }
    void SetShowGem(int count);
    void AddGem(int addGem, bool withTween);
    void MinusGem(int minusGem);

    /// Starts at once, beside any that are running.
    void ReadyGemTween(int diff);

    int OrcCount() const { return orcCount; }
    void SetOrcCount(int count);
    bool IsOrcCountFull() const { return orcCount >= MaxOrcCount; }

    void RegisterMoney(IMoneyObserver& observer) { moneyObservers.Add(observer); }
    void UnRegisterMoney(IMoneyObserver& observer) { moneyObservers.Remove(observer); }
    void RegisterShowMoney(IShowMoneyObserver& observer) { showMoneyObservers.Add(observer); }
    void UnRegisterShowMoney(IShowMoneyObserver& observer) { showMoneyObservers.Remove(observer); }
    void RegisterGem(IGemObserver& observer) { gemObservers.Add(observer); }
    void UnRegisterGem(IGemObserver& observer) { gemObservers.Remove(observer); }
    void RegisterShowGem(IShowGemObserver& observer) { showGemObservers.Add(observer); }
    void UnRegisterShowGem(IShowGemObserver& observer) { showGemObservers.Remove(observer); }
    void RegisterOrcCount(IOrcCountObserver& observer) { orcCountObservers.Add(observer); }
    void UnRegisterOrcCount(IOrcCountObserver& observer) { orcCountObservers.Remove(observer); }

    void NotifyMoney() { moneyObservers.Notify(&IMoneyObserver::OnMoneyChange, money); }
    void NotifyShowMoney() { showMoneyObservers.Notify(&IShowMoneyObserver::OnShowMoneyChange, showMoney); }
    void NotifyGem() { gemObservers.Notify(&IGemObserver::OnGemChange, gem); }
    void NotifyShowGem() { showGemObservers.Notify(&IShowGemObserver::OnShowGemChange, showGem); }
    void NotifyOrcCount() { orcCountObservers.Notify(&IOrcCountObserver::OnOrcCountChange, orcCount); }

private:
    Task RunMoneyTweens();
    Task RunGemTween(int diff);
    void TakeFromShowMoney(const BigAmount& amount);

    bool isInit = false;
    BigAmount money;
    BigAmount showMoney;
    BigAmount negative; ///< Money that was spent before it was shown; 0 or below.
    int gem = 0;
    int showGem = 0;
    int orcCount = 0;
    std::deque<BigAmount> moneyTweens; ///< The first is running.

    Observers<IMoneyObserver> moneyObservers;
    Observers<IShowMoneyObserver> showMoneyObservers;
    Observers<IGemObserver> gemObservers;
    Observers<IShowGemObserver> showGemObservers;
    Observers<IOrcCountObserver> orcCountObservers;
};

} // namespace tuskhold
