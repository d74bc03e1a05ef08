// "/precios/listas-minoristas" and "/precios/planes-minoristas": the retail
// rules, searchable by name, one expandable card each.

import { Pencil } from 'lucide-react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import type { RetailList, RetailPlan } from '@/domain/sales/pricing-records';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { useRetailLists, useRetailPlans } from '@/services/pricing/pricing-reads';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { rateBadge } from '../logic/rate-rule-form';
import { planProducts, ruleBuyers } from '../logic/rule-members';
import { ruleTexts, type RuleKind } from '../logic/rule-texts';
import { nameContainsOperators, RuleListFrame } from './RuleListFrame';
import { RuleMembers } from './RuleMembers';
import { ToggleRuleButton } from './ToggleRuleButton';
import { usePlanMemberRemoval } from './use-plan-member-removal';

function PlanProducts({ plan, canModify }: { plan: RetailPlan; canModify: boolean }) {
  const products = planProducts(plan);
  const removal = usePlanMemberRemoval(plan.id, 'product');
  return <RuleMembers label="Productos" members={products} busyId={removal.busyId} onRemove={canModify && products.length > 1 ? removal.remove : undefined} />;
}

function RuleBuyers({ kind, rule, canModify }: { kind: RuleKind; rule: RetailList | RetailPlan; canModify: boolean }) {
  const buyers = ruleBuyers(rule);
  const removal = usePlanMemberRemoval(rule.id, 'buyer');
  const removable = kind === 'plan' && canModify && buyers.length > 1;
  return <RuleMembers label="Clientes" members={buyers} busyId={removal.busyId} onRemove={removable ? removal.remove : undefined} />;
}

function RuleCard({ kind, rule, canModify }: { kind: RuleKind; rule: RetailList | RetailPlan; canModify: boolean }) {
  const texts = ruleTexts[kind];
  const navigate = useNavigate();
  return (
    <AccordionItem value={rule.id} data-testid="rate-rule" className="rounded-lg border border-slate-200 bg-white px-4 shadow-sm dark:border-slate-800 dark:bg-slate-950">
      <AccordionTrigger>
        <span className="flex flex-1 items-center gap-3 text-left">
          <span className="text-base font-semibold">{rule.name}</span>
          <Badge variant={rule.type === 'discount' ? 'success-outline' : 'warning-outline'}>{rateBadge(rule.type, rule.rate)}</Badge>
          <Badge variant={rule.isActive ? 'success' : 'secondary'} className="mr-3 ml-auto">
            {rule.isActive ? 'Activa' : 'Inactiva'}
          </Badge>
        </span>
      </AccordionTrigger>
      <AccordionContent className="grid gap-4">
        <p>{texts.sentence(rule.type, rule.rate)}</p>
        <div className="grid gap-2">
          <p className="font-medium">{texts.clientsHeading}</p>
          <RuleBuyers kind={kind} rule={rule} canModify={canModify} />
        </div>
        {kind === 'plan' && (
          <div className="grid gap-2">
            <p className="font-medium">Productos a los que aplica este plan:</p>
            <PlanProducts plan={rule as RetailPlan} canModify={canModify} />
          </div>
        )}
        {canModify && (
          <div className="flex justify-end gap-2">
            <Button variant="outline" size="sm" onClick={() => navigate(`${texts.path}/editar/${encodeURIComponent(rule.id)}`)}>
              <Pencil className="h-4 w-4" aria-hidden />
              Editar
            </Button>
            <ToggleRuleButton kind={kind} rule={rule} />
          </div>
        )}
      </AccordionContent>
    </AccordionItem>
  );
}

function useRules(kind: RuleKind, typed: string) {
  const operators = nameContainsOperators(typed);
  const lists = useRetailLists({ operators, extraKey: [typed], enabled: kind === 'list' });
  const plans = useRetailPlans({ operators, extraKey: [typed], enabled: kind === 'plan' });
  return kind === 'list' ? lists : plans;
}

function RateRulesPage({ kind }: { kind: RuleKind }) {
  const texts = ruleTexts[kind];
  const { canModify } = useAccess(texts.accessKey);
  const search = useDebouncedSearch();
  const list = useRules(kind, search.debouncedValue.trim());
  return (
    <RuleListFrame texts={texts} canModify={canModify} search={search} list={list}>
      <Accordion type="multiple" className="grid gap-2">
        {(list.items as (RetailList | RetailPlan)[]).map((rule) => (
          <RuleCard key={rule.id} kind={kind} rule={rule} canModify={canModify} />
        ))}
      </Accordion>
    </RuleListFrame>
  );
}

export const RetailListsPage = () => <RateRulesPage kind="list" />;
export const RetailPlansPage = () => <RateRulesPage kind="plan" />;
