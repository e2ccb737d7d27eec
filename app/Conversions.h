#pragma once

class MainWindow;

// The conversions between document kinds ("格式转换(&M)").
class Conversions {
public:
    explicit Conversions(MainWindow& window) : window_(window) {}

    void applicationToTask();   // "申请书转换为任务书"
    void taskToAnnualReport();  // "任务书转换为年度执行情况"

private:
    // A conversion reads the saved document: it must be saved and unchanged.
    bool requireSavedDocument() const;

    MainWindow& window_;
};
