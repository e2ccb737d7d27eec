# 重点项目预算书：由申请书导出后供申请人补充完整。每个 {书签} 是导出时填写的位置。
@title Velmora市Sorvane计划重点项目预算书
= Velmora市Sorvane计划
= 重点项目预算书

[w=1:3] | 项目名称 | {title1} |
| 起止年限 | {begindate} |
| 银行账号 | {bankID1} |
| 项目负责人 | {applyer1} |
| 通讯地址 | {address} |
| 联系电话 | {telephone} |
| 电子邮箱 | {emails} |
| 主管部门 | {chargedept} |
---
== 一、项目预算表
> 单位：万元
| 经费来源 | 预算金额 | {aunit} 年 | {bunit} 年 | {cunit} 年 | {dunit} 年 |
| 来源合计 | {budgetsum1} | {aunit1} | {bunit1} | {cunit1} | {dunit1} |
| 国家部委拨款 | {budgetsum2} | {aunit2} | {bunit2} | {cunit2} | {dunit2} |
| 市财政拨款 | {budgetsum3} | {aunit3} | {bunit3} | {cunit3} | {dunit3} |
| 区县财政配套 | {budgetsum4} | {aunit4} | {bunit4} | {cunit4} | {dunit4} |
| 主管部门配套 | {budgetsum5} | {aunit5} | {bunit5} | {cunit5} | {dunit5} |
| 单位自筹 | {budgetsum6} | {aunit6} | {bunit6} | {cunit6} | {dunit6} |
| 银行贷款 | {budgetsum7} | {aunit7} | {bunit7} | {cunit7} | {dunit7} |
| 其它 | {budgetsum8} | {aunit8} | {bunit8} | {cunit8} | {dunit8} |

| 支出科目 | 预算金额 | 其中市财政拨款 | 计算依据 |
| 支出合计 | {budgetmoney1} | {finance1} | {computeby1} |
| 人员费 | {budgetmoney2} | {finance2} | {computeby2} |
| 设备费 | {budgetmoney3} | {finance3} | {computeby3} |
| 能源材料费 | {budgetmoney4} | {finance4} | {computeby4} |
| 试验外协费 | {budgetmoney5} | {finance5} | {computeby5} |
| 租赁费 | {budgetmoney6} | {finance6} | {computeby6} |
| 差旅费 | {budgetmoney7} | {finance7} | {computeby7} |
| 会议费 | {budgetmoney8} | {finance8} | {computeby8} |
| 国际科技合作经费 | {budgetmoney9} | {finance9} | {computeby9} |
| 期初运行费 | {budgetmoney10} | {finance10} | {computeby10} |
| 贷款贴息费 | {budgetmoney11} | {finance11} | {computeby11} |
| 管理费 | {budgetmoney12} | {finance12} | {computeby12} |
| 信息费 | {budgetmoney13} | {finance13} | {computeby13} |
| 其它费用 | {budgetmoney14} | {finance14} | {computeby14} |

[w=1:3] | 特别说明 | {especiallyshow} |

== 二、项目基本情况
[w=1:4] | 项目名称 | {title2} |
[w=2:3:2:3] | 项目类别 | {kind2} | 研究阶段 | {phase} |
| 起止年限 | {begindate1} | 优势领域 | {mainadvantage} |
| 技术领域 | {techdomain} | 所属领域 | {domain} |
| 技术来源 | {techOrigin} | 前期资助 | {preimburse} |

== 三、项目负责人情况
[w=2:3:2:3:2:3] | 姓名 | {applyer2} | 性别 | {sex} | 年龄 | {applyerage} |
| 职务 | {duty} | 职称 | {ards} | 学位 | {degree} |
| 毕业院校 | {degreecollege} | 留学国别 | {abroadcountry} | 回国时间 | {comedate} |
| 其他 | {otheritem} | 身份证号 | {IDcard} | 实验室电话 | {labphone} |
| 传真 | {fax2} | 手机 | {mobile} | 电子邮箱 | {email} |

== 四、项目组主要成员
| 序号 | 姓名 | 性别 | 年龄 | 工作单位 | 身份证号 | 学位 | 职称 |
[1..8] | # | {tname#} | {tsex#} | {tage#} | {tunit#} | {tidcard#} | {tdegree#} | {tards#} |

[w=2:3:2:3] | 总人数 | {totalnum} | 留学回国人数 | {abroadnumber} |
| 高级职称 | {fullhigh} | 副高级职称 | {halfhigh} |
| 中级职称 | {mid} | 初级职称 | {low} |
| 其他人员 | {other} | 博士后 | {postdoctor} |
| 博士 | {doctor} | 硕士 | {master} |

== 五、申请单位情况
[w=2:3:2:3] | 银行账号 | {bankID2} | 法人代表 | {corporation} |
| 主管单位 | {chargeunit} | 注册类型 | {enroll} |
| 注册资金（万元） | {enrollfund} | 资产总额（万元） | {totalfund} |
| 资产负债率 | {fundpercent} | 上年度销售收入（万元） | {lastyearearning} |
| 上年度利税（万元） | {lastyeargain} | 研究开发机构 | {researchinstitution} |
| 研发投入占销售收入比例 | {researchpercent} | | |

| 合作单位名称 | 合作单位承担的主要任务 |
[1..2] | {counitname#} | {cotask#} |

== 六、项目概要
[w=1:3] | 立项目的 | {confirmaim} |
| 研究基础与条件 | {baseandcondition} |
| 总体目标 | {totalaim} |
| 主要研究内容 | {content} |
| 创新之处 | {innovation} |
| 进度安排 | {plan} |
| 预期成果 | {gainfruit} |
| 主要技术指标 | {technictarget} |
| 预期效益 | {prebenefit} |
| 其他说明 | {otherexplain} |
