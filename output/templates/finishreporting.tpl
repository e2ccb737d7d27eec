# 结题报告。每个 {书签} 是导出时填写的位置；[1..10] 表示该行按编号重复，# 代表编号。
# 设备和人员两张表的行数随表格增长：导出前会按需重复带编号书签的最后一行。
@title Velmora市Sorvane计划项目结题报告
> 项目编号：{acceptID1}
= Velmora市Sorvane计划
= 项目结题报告

[w=1:3] | 项目名称 | {title1} |
| 项目类别 | {sort1} |
| 承担单位 | {mainunit1} |
| 项目负责人 | {applyer1} |

^ 填报日期：{date}
^ Velmora市科学技术委员会 制
---
== 一、项目（课题）完成情况
[w=1:4] | 项目名称 | {title2} |
[w=2:3:2:3] | 项目类别 | {sort2} | 项目编号 | {acceptID2} |
| 开始日期 | {begindate} | 计划完成日期 | {planend} |
| 实际完成日期 | {factend} | | |

| 项目 | 计划 | 实际完成 |
| 研究内容 | {plancontent} | {factcontent} |
| 考核指标 | {planaim} | {factaim} |
| 销售收入（万元） | {plansell} | {factsell} |
| 利税（万元） | {plantax} | {facttax} |
| 出口创汇（万美元） | {planexport} | {factexport} |
| 发表论文（篇） | {planpaper} | {factpaper} |
| 出版著作（部） | {planliterature} | {factliterature} |
| 专利（项） | {planpatent} | {factpatent} |
| 培养人才（人） | {planperson} | {factperson} |

== 二、研究成果、创新点及取得的成效
| 新产品 | {number1} | 新技术 | {number2} | 新工艺 | {number3} | 新装置 | {number4} |
| 申请专利 | {number5} | 授权专利 | {number6} | 国内专利 | {number7} | 国外专利 | {number8} |

| 专利名称 | 专利申请号 | 申请日期/批准日期 | 申请国别 |
[1..4] | {patentname#} | {patentapplyID#} | {patentapplytime#} | {patentnation#} |

| 会议论文题名 | 第一作者 | 会议名称 | 出版单位 |
[1..5] | {HYtitle#} | {HYfirstauthor#} | {HYmeetname#} | {HYpulish#} |

| 未发表成果题目 | 第一作者 | 第一作者单位 | 撰写时间 |
[1..5] | {WFtitle#} | {WFfirstauthor#} | {WFunit#} | {WFtime#} |

| 序号 | 论文（著作）名称 | 期刊名称（出版社） | 卷期编号（ISBN） | 发表时间（出版年度） |
[1..10] | # | {papername#} | {papernumber#} | {paperpublic#} | {paperdate#} |

[w=2:3:2:3:2:3] | 发表论文 | {number9} | 国内刊物 | {number10} | 国外刊物 | {number11} |
| 被收录论文 | {number13} | 获奖 | {number14} | | |

| 培养人才姓名 | 年龄 | 培养时间 | 毕业学校 | 学位 |
[1..5] | {personname#} | {personold#} | {persontime#} | {personschool#} | {persondegree#} |

| 鉴定（验收）成果名称 | 鉴定单位 | 鉴定日期 |
[1..3] | {fruitname#} | {fruitcheckunit#} | {fruitdate#} |

| 获奖成果名称 | 奖励名称 | 奖励等级 | 获奖日期 |
[1..3] | {awardfruit#} | {awardname#} | {awardgrade#} | {awarddate#} |

**成果简介及取得的成效：**
{productionbrief}
---
== 三、项目使用经费决算
[w=1:4] | 项目名称 | {title3} |
[w=2:3:2:3] | 承担单位 | {mainunit2} | 项目负责人 | {applyer2} |
| 项目编号 | {acceptID3} | 起止年限 | {beginandenddate} |

> 单位：万元
| 经费来源 | 预算数 | 实际到位数 |
[1..8] | {a#} | {b#} | {c#} |

| 支出科目 | 预算金额 | 其中市财政 | 实际支出 | 其中市财政 |
[1..14] | {d#} | {e#} | {f#} | {g#} | {h#} |

[w=2:3:2:3] | 核减经费总额 | {minustotal} | 其中市财政 | {minuscity} |

**决算说明：**
{explain}
== 四、购置大型仪器设备清单
| 序号 | 名称 | 型号 | 国别 | 生产厂家 | 购置日期 | 单价（万元） | 数量 | 存放地点 |
[1..5] | {eqnumber#} | {eqname#} | {eqtype#} | {eqnation#} | {eqfactory#} | {eqtime#} | {eqmoney#} | {eqamount#} | {eqplace#} |

== 五、项目完成单位和主要完成人员
[w=1:3] | 主要完成单位 | {sumunit1} |
| 参加单位 | {sumunit2} |
| 参加单位 | {sumunit3} |

[w=2:3:2:3] | 负责人 | {applyer3} | 身份证号 | {applyerID} |
| 职称 | {applyerards} | 职务 | {applyerduty} |
| 工作单位 | {applyerunit} | 完成的具体工作 | {applyerwork} |

| 姓名 | 身份证号 | 职称 | 职务 | 工作单位 | 完成的具体工作 |
[1..10] | {member#} | {memberID#} | {memberards#} | {memberduty#} | {memberunit#} | {memberwork#} |

| 验收专家 | 年龄 | 职称 | 职务 | 工作单位 | 从事专业 |
[1..12] | {expert#} | {expertold#} | {expertards#} | {expertduty#} | {expertunit#} | {expertfield#} |

== 六、项目获得后期资助情况
（后期资助情况见附表。）
== 七、结项材料目录
{filelist}
---
= 项目结题证明
[w=1:3] | 项目编号 | {acceptID4} |
| 项目名称 | {title4} |
| 完成单位 | {mainunit3} |
| 主要完成人员 | {mainmember} |

> 日期：{date2}
