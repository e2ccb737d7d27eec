# 年度执行情况报告。每个 {书签} 是导出时填写的位置；[1..7] 表示该行按编号重复，# 代表编号。
@title Velmora市Sorvane计划项目年度执行情况报告
= Velmora市Sorvane计划
= 项目年度执行情况报告
^ （{year1} 年度至 {year2} 年度）
> 填报日期：{date}

[w=1:4] | 项目名称 | {name} |
[w=2:3:2:3] | 项目类别 | {kind} | 项目编号 | {ID} |
[w=1:4] | 起止年限 | {beginenddate} |
[w=2:3:2:3] | 项目负责人 | {applyer} | 联系电话 | {tel} |
[w=1:4] | 承担单位 | {unit} |
| 项目进展情况 | {do} |

== 一、经费使用情况
> 单位：万元
[w=2:3:2:3] | 本年度计划拨款 | {fee11} | 本年度实际到位 | {fee22} |
| 累计到位经费 | {fee33} | 本年度支出 | {fee44} |
| 累计支出 | {fee55} | 经费结余 | {fee66} |

== 二、项目变更情况
[w=2:3:2:3] | 原项目负责人 | {preapplyer} | 现项目负责人 | {nowapplyer} |
| 减少人员 | {minus1} | {minus2} | {minus3} |

| 增加人员 | 性别 | 年龄 | 工作单位 | 身份证号 | 学位 | 职称 |
[1..2] | {addname#} | {addsex#} | {addage#} | {addunit#} | {addID#} | {adddegree#} | {addards#} |

[w=2:3:2:3] | 原开户银行账号 | {prebankID} | 原开户单位 | {prebankunit} |
| 现开户银行账号 | {nowbankID} | 现开户单位 | {nowbankunit} |

== 三、阶段性成果
| 新产品 | {number1} | 新技术 | {number2} | 新工艺 | {number3} | 新装置 | {number4} |
| 申请专利 | {number5} | 授权专利 | {number6} | 国内专利 | {number7} | 国外专利 | {number8} |

| 专利名称 | 专利申请号 | 申请日期/批准日期 | 申请国别 |
[1..2] | {patentname#} | {patentapplyID#} | {patentapplytime#} | {patentnation#} |

[w=2:3:2:3:2:3] | 发表论文 | {number9} | 国内刊物 | {number10} | 国外刊物 | {number11} |
| 出版专著 | {number12} | 被收录论文 | {number13} | 获奖 | {number14} |

| 序号 | 论文（著作）名称 | 期刊名称（出版社） | 卷期编号（ISBN） | 发表时间（出版年度） |
[1..7] | # | {papername#} | {paperpublic#} | {papernumber#} | {papertime#} |

| 培养人才 | 博士后 | {postdoctor} | 博士 | {doctor} | 硕士 | {master} |

== 四、成果类型
{fruit}
== 五、项目执行情况及取得的成效
{effect}
