# 青年项目申请书。每个 {书签} 是导出时填写的位置；[1..15] 表示该行按编号重复，# 代表编号。
@title Velmora市Sorvane计划项目申请书（青年项目）
> 版本号：{Version}
> 受理编号：{acceptID}
= Velmora市Sorvane计划
= 项目申请书
^ （{kind1}）

[w=1:3] | 指南代码 | {guideID1} |
| 项目名称 | {title1} |
| 项目负责人 | {applyer1} |
| 申请单位（盖章） | {unit} |
| 通讯地址 | {address} |
| 邮政编码 | {postcode} |
| 联系电话 | {telephone} |
| 合作单位 | {counit} |
| 主管部门 | {chargedept} |
| 开户单位 | {unit1} |
| 开户银行 | {bank3} |
| 银行账号 | {bankid3} |

^ 申请日期：{applydate}
^ Velmora市科学技术委员会 制
---
== 一、基本信息
=== （一）项目基本情况
[w=1:4] | 项目名称 | {title2} |
| 英文名称 | {Englishtitle} |
[w=2:3:2:3] | 项目类别 | {kind2} | 项目性质 | {property} |
| 起止年限 | {begindate} | 回避专家 | {parryexpert} |
| 合作情况 | {coWith} | 是否出口创汇 | {if_export} |
| 所属领域 | {domain} | 研究阶段 | {phase} |
| 技术来源 | {techOrigin} | 优势领域 | {mainadvantage} |
| 技术领域 | {techdomain} | 前期资助 | {preimburse} |
| 指南名称 | {guidename} | 指南代码 | {guideID2} |
| 第一学科 | {subject1} | 学科代码 | {subject1_code1} |
| 第二学科 | {subject2} | 学科代码 | {subject1_code2} |

=== （二）项目负责人情况
[w=2:3:2:3:2:3] | 姓名 | {applyer2} | 性别 | {sex} | 民族 | {folk} |
| 身份证号 | {IDcard} | 出生日期 | {birthday} | 职称 | {ards} |
| 学位 | {degree} | 获学位年度 | {degreeyear} | 职务 | {duty} |
| 毕业院校 | {degreecollege} | 所学专业 | {majorfield} | 其他 | {otheritem} |
| 留学国别 | {abroadcountry} | 出国时间 | {goabroaddate} | 回国时间 | {comedate} |
[w=2:3:2:8] | 出国事由 | {abroadreason} | 个人主页 | {selfhomepage} |
[w=2:3:2:3:2:3] | 住宅电话 | {homephone} | 单位电话 | {unitphone} | 实验室电话 | {labphone} |
[w=2:3:2:8] | 手机 | {mobile} | 电子邮箱 | {email} |

=== （三）申请单位情况
[w=2:3:2:3] | 单位名称 | {unitName1} | 单位代码 | {unitID} |
| 单位地址 | {unitadd} | 邮政编码 | {unitpostcode} |
| 法人代表 | {corporation} | 注册类型 | {enroll} |
| 隶属关系 | {system} | 单位规模 | {size} |
| 单位类型 | {style} | 单位性质 | {unitproperty} |
| 是否事业单位 | {if_institu} | 是否转制院所 | {if_stavrel} |
| 联系人 | {linkman} | 联系电话 | {linkphone} |
| 电子邮箱 | {linkemail} | 主管单位 | {chargeunit} |
| 开户银行 | {bank1} | 银行账号 | {bankID1} |

=== （四）合作单位情况
| 单位名称 | 地址及邮政编码 | 联系人、电话及电子邮箱 | 单位性质及主管部门 | 承担的主要任务 |
[1..3] | {counitname#} | {counitadd#} {counitpostcode#} | {colinkman#} {colinkphone#} {colinkemail#} | {counitproperty#} {cochargeunit#} | {cotask#} |

=== （五）项目概要
[w=1:3] | 关键词 | {keywords} |
| 项目摘要 | {content} |
| 预期成果 | {production} |
| 立项目的 | {confirmaim} |
| 研究基础与条件 | {baseandcondtion} |
| 总体目标 | {totalaim} |
| 预期效益 | {prebenefit} |
| 其他说明 | {otherexplain} |
---
== 二、项目组主要成员（不包括项目负责人）
| 序号 | 姓名 | 性别 | 身份证号 | 职称、学位 | 专业 | 工作单位 | 电话、电子邮箱 | 项目分工 | 每年工作月数 |
[1..15] | # | {tname#} | {tsex#} | {tidcard#} | {tards#} {tdegree#} | {tfield#} | {tunit#} | {tphone#} {temail#} | {twork#} | {ttime#} |

[w=2:3:2:3] | 总人数 | {totalnum} | 留学回国人数 | {abroadnumber} |
| 高级职称 | {fullhigh} | 副高级职称 | {halfhigh} |
| 中级职称 | {mid} | 初级职称 | {low} |
| 其他人员 | {other} | 博士 | {doctor} |
| 硕士 | {master} | 在读博士 | {ondoctor} |
| 在读硕士 | {onmaster} | | |
---
== 三、项目预算表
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

=== 购置仪器设备及其他资产明细表
> 单位：万元
| 序号 | 仪器设备及其他资产名称 | 单位 | 数量 | 单价 | 拨款资助资金 | 备注 |
[1..10] | {equipID#} | {equipName#} | {equipunit#} | {equipnum#} | {equipprice#} | {equipfee#} | {equipremark#} |
| 合计 | | | | | {equipfee18} | |

[w=1:3] | 拨款开户单位 | {unitName3} |
| 开户银行 | {bank2} |
| 银行账号 | {bankID2} |
---
{wordinsert}
== 七、拟解决的关键性问题及实现方法
{keyproblem}
== 八、预期的研究成果形式
| 成果形式 | 类型数 | 数量 | 主要内容 |
| 样品 | {samplekind} | {samplenum} | {samplecontent} |
| 样机 | {swatchkind} | {swatchnum} | {swatchcontent} |
| 商品 | {commkind} | {commnum} | {commcontent} |
| 新工艺、新方法 | | {waynum} | {waycontent} |

| 专利 | 申请数 | 授权数 |
| 发明专利 | {patentA1} | {patentG1} |
| 实用新型专利 | {patentA2} | {patentG2} |
| 外观设计专利 | {patentA3} | {patentG3} |

| 论文 | 篇数 | 学科 |
| 一般刊物 | {normalmag} | {normalsubject} |
| 核心刊物 | {coremag} | {coresubject} |

| 被收录篇数 | SCI | {SCInum} | EI | {EInum} | ISTP | {ISTPnum} |
| 培养人才 | 博士后 | {postdoctor1} | 博士 | {doctor1} | 硕士 | {master1} |

申请专利共{EDPreNumber1}项，其中：国内专利{EDPreNumber3}项、国外专利{EDPreNumber4}项；发表论文共{EDPreNumber6}篇，其中：国内刊物{EDPreNumber8}篇、国外刊物{EDPreNumber7}篇；版权著作权{EDPreNumber5}项；预计销售收入{sell}万元，利税合计{tax}万元，创汇{export}万美元。
== 九、主要考核指标
{studyAim}
== 十、研究工作的进度安排（半年为一阶段）
{plan}
== 十一、研究特色与创新之处
{innovate}
== 十二、研究基础与工作条件
**研究基础：**
{foundation}
**工作条件：**
{condition}
== 十三、研究人员业务情况
{teamCondition}
== 十四、申请者承担Velmora市自然科学基金资助项目情况
| 项目编号 | 项目名称 | 起止年月 | 是否负责人 | 资助经费 | 完成情况 | 研究进展 |
[1..5] | {taskID#} | {tasktitle#} | {begindate#} | {ischarge#} | {sustentfee#} | {state#} | {process#} |

{Info}
== 十五、申请者正在承担的其他研究项目情况
| 项目来源 | 项目名称 | 起止年月 | 是否负责人 | 资助经费 | 完成情况 | 研究进展 |
[1..5] | {otasksource#} | {otasktitle#} | {obegindate#} | {oischarge#} | {osustentfee#} | {ostate#} | {oprocess#} |

{oInfo}
== 十六、其它附件目录（附件按目录清单顺序装订）
[1..10] 附件#：{annex#}
