# 重点项目预算书：由申请书导出后供申请人补充完整。每个 {书签} 是导出时填写的位置；[1..8] 表示该行按编号重复，# 代表编号。
@title Velmora市Sorvane计划重点项目预算书
[sp=1500 pt=22] = Velmora市Sorvane计划
[pt=36] = 重点项目预算书

[lines pt=14 h=520] | 项目名称 | {title1} |
| 起止年月 | {begindate} |
| 项目负责人 | {applyer1} |
| 通讯地址 | {address} |
| 联系电话 | {telephone} |
| 电子邮箱 | {emails} |
| 主管部门 | {chargedept} |
| 银行账号 | {bankID1} |

@foot [pt=16] ^ Velmora市科学技术委员会 制
@foot [pt=14] ^ 二〇一四年印制
---
= 编制说明
1．预算书由重点项目的申请人根据申请书编制，经申请单位财务部门审核后，随申请书一并报送。
2．预算应与研究内容和进度安排相符，各支出科目须写明计算依据；金额单位为万元，保留两位小数。
3．市财政拨款部分的管理费不得超过拨款额的百分之五。
4．本预算书由数据填报程序根据申请书生成，请申请人补充完整后打印，签字并加盖单位公章。
+++
== 一、项目基本情况
[w=1:4] | 项目名称 | {title2} |
[w=2:3:2:3] | 项目类别 | {kind2} | 项目现处阶段 | {phase} |
| 起止年月 | {begindate1} | 项目主要优势 | {mainadvantage} |
| 技术领域 | {techdomain} | 应用产业领域 | {domain} |
| 技术来源 | {techOrigin} | | |
[w=1:4] | 前期资助情况 | {preimburse} |

== 二、项目负责人情况
[w=2:3:2:3] | 姓名 | {applyer2} | 性别 | {sex} |
| 年龄 | {applyerage} | 身份证号 | {IDcard} |
| 行政职务 | {duty} | 职称 | {ards} |
| 学位 | {degree} | 毕业院校 | {degreecollege} |
# 每次留学经历占一行，依次排列。
[1..1] | 留学国别 | {abroadcountry#} | 回国日期 | {comedate#} |
| 人才情况 | {otheritem} | 实验室电话 | {labphone} |
| 手机 | {mobile} | 电子邮箱 | {email} |

== 三、申请单位情况
[w=20:30:20:30] | 法定代表人 | {corporation} | 上级单位 | {chargeunit} |
| 注册地点 | {enroll} | 银行账号 | {bankID2} |
| 注册资金\n（万元） | > {enrollfund} | 总资产\n（万元） | > {totalfund} |
| 资产负债率\n（%） | > {fundpercent} | 上年营业收入\n（万元） | > {lastyearearning} |
| 上年净利润\n（万元） | > {lastyeargain} | 内设研发机构 | {researchinstitution} |
| 研发支出占营业\n收入比重（%） | > {researchpercent} | 联系人电子邮箱 | {fax2} |

[head w=2:3] | 合作单位名称 | 合作单位承担的主要任务 |
[1..2] | {counitname#} | {cotask#} |

== 四、项目组主要成员
# 学位和职称同在一格（上下两行），工作单位才有一行写得下的宽度。
[head w=560:1100:600:600:2100:1300:3000 pt=9] | 序号 | 姓名 | 性别 | 年龄 | 身份证号 | 学位、职称 | 工作单位 |
[1..8] | # | {tname#} | {tsex#} | {tage#} | {tidcard#} | {tdegree#}\n{tards#} | {tunit#} |
[sample] | 15 | 欧阳晓明 | 男 | 32 | 31010419820303202X | 博士学位\n助理研究员 | |

[w=3:2:3:2] | 总人数（含负责人） | > {totalnum} | 其中留学回国人数 | > {abroadnumber} |
| 按职称：正高级 | > {fullhigh} | 副高级 | > {halfhigh} |
| 中级 | > {mid} | 初级 | > {low} |
| 其他 | > {other} | | |
| 预计培养博士后 | > {postdoctor} | 预计培养博士生 | > {doctor} |
| 预计培养硕士生 | > {master} | | |

== 五、项目概要
[w=26:74] | 立项目的和意义 | {confirmaim} |
| 研究基础与工作条件 | {baseandcondition} |
| 总体目标 | {totalaim} |
| 主要研究内容 | {content} |
| 研究特色与创新之处 | {innovation} |
| 进度安排 | {plan} |
| 预期成果 | {gainfruit} |
| 主要技术指标 | {technictarget} |
| 成效展望 | {prebenefit} |
| 其它需要说明的情况 | {otherexplain} |
== 六、经费预算
=== （一）经费来源
> 单位：万元
[head] | 经费来源 | 预算金额 | {aunit}年 | {bunit}年 | {cunit}年 | {dunit}年 |
| 来源合计 | > {budgetsum1} | > {aunit1} | > {bunit1} | > {cunit1} | > {dunit1} |
| 国家部委拨款 | > {budgetsum2} | > {aunit2} | > {bunit2} | > {cunit2} | > {dunit2} |
| 市财政拨款 | > {budgetsum3} | > {aunit3} | > {bunit3} | > {cunit3} | > {dunit3} |
| 区县财政配套 | > {budgetsum4} | > {aunit4} | > {bunit4} | > {cunit4} | > {dunit4} |
| 主管部门配套 | > {budgetsum5} | > {aunit5} | > {bunit5} | > {cunit5} | > {dunit5} |
| 单位自筹 | > {budgetsum6} | > {aunit6} | > {bunit6} | > {cunit6} | > {dunit6} |
| 银行贷款 | > {budgetsum7} | > {aunit7} | > {bunit7} | > {cunit7} | > {dunit7} |
| 其它 | > {budgetsum8} | > {aunit8} | > {bunit8} | > {cunit8} | > {dunit8} |

=== （二）经费支出
> 单位：万元
[head w=3:2:2:5] | 支出科目 | 预算金额 | 其中市财政拨款 | 计算依据 |
| 支出合计 | > {budgetmoney1} | > {finance1} | {computeby1} |
| 人员费 | > {budgetmoney2} | > {finance2} | {computeby2} |
| 设备费 | > {budgetmoney3} | > {finance3} | {computeby3} |
| 能源材料费 | > {budgetmoney4} | > {finance4} | {computeby4} |
| 试验外协费 | > {budgetmoney5} | > {finance5} | {computeby5} |
| 租赁费 | > {budgetmoney6} | > {finance6} | {computeby6} |
| 差旅费 | > {budgetmoney7} | > {finance7} | {computeby7} |
| 会议费 | > {budgetmoney8} | > {finance8} | {computeby8} |
| 国际科技合作经费 | > {budgetmoney9} | > {finance9} | {computeby9} |
| 期初运行费 | > {budgetmoney10} | > {finance10} | {computeby10} |
| 贷款贴息费 | > {budgetmoney11} | > {finance11} | {computeby11} |
| 管理费 | > {budgetmoney12} | > {finance12} | {computeby12} |
| 信息费 | > {budgetmoney13} | > {finance13} | {computeby13} |
| 其它费用 | > {budgetmoney14} | > {finance14} | {computeby14} |

[w=1:4] | 预算说明 | {especiallyshow} |
= 审核意见
[h=2200] | < **项目负责人**\n本人保证预算真实、合理，经费将按规定专款专用。 |
[join h=0] | > 项目负责人（签字）：　　　　　　　　　　\n> 年　　月　　日 |
[h=2600] | < **申请单位财务部门审核意见** |
[join h=0] | > 财务负责人（签字）：　　　　　　　　（财务专用章）\n> 年　　月　　日 |
[h=2600] | < **申请单位意见** |
[join h=0] | > 单位负责人（签字）：　　　　　　　　（单位公章）\n> 年　　月　　日 |
