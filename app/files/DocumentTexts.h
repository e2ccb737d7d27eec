#pragma once
#include "model/DocumentState.h"
#include "model/Element.h"

#include <QString>

// How the messages about a document file speak of what it holds: its kind, its project, and
// why the program refuses it. Each names the file.
namespace DocumentTexts {

// What a document of this root is called ("申请书", "任务合同书的单位文档" …); "" for a root
// of no document of the program.
QString called(const QString& rootName);

// The project's name as a message quotes it: "“title”" (a document's title, an annual
// report's project name), or a word for a project without one.
QString projectName(DocKind kind, const model::Element& project);

// The programme refusal of the open and the add: the file, the project, the text its
// programme field holds, then "该软件只能打开青年项目！" (a completion report's: "…应用基础研究
// 计划青年项目！"). "" when the programme is the youth programme's.
QString notOfTheProgramme(const QString& zipPath, DocKind kind, bool isList, const model::Element& root);

// What the file holds when its XML is no document of the program: "文件“…”中的XML文档不是本程序的
// 文档（它的根元素是“…”）".
QString notADocument(const QString& zipPath, const QString& rootName);

// The file as messages name it.
QString fileName(const QString& path);

}  // namespace DocumentTexts
