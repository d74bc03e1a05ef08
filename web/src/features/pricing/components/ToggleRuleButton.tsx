// "Deshabilitar" / "Habilitar" a pricing rule, after a confirmation.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import type { RetailList, RetailPlan } from '@/domain/sales/pricing-records';
import { parsePercent } from '@/lib/format/percent';
import { queryKeys } from '@/lib/query-keys';
import { toggleRetailList, toggleRetailPlan } from '@/services/pricing/pricing-calls';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { toast } from '@/lib/toast/toast-queue';
import { ruleTexts, type RuleKind } from '../logic/rule-texts';

type ToggleTexts = Pick<(typeof ruleTexts)[RuleKind], 'toggleTitle' | 'toggleQuestion' | 'toggledTitle' | 'toggledText' | 'toggleFailure'>;

/** The switch of any pricing rule: confirmation, one call, its toasts, the list read again. */
export function ToggleButton({ texts, name, active, toggle, queryKey }: { texts: ToggleTexts; name: string; active: boolean; toggle: () => Promise<unknown>; queryKey: string }) {
  const [open, setOpen] = useState(false);
  const [busy, setBusy] = useState(false);
  const queryClient = useQueryClient();
  const run = async () => {
    if (busy) return;
    setBusy(true);
    try {
      await toggle();
      toast({ title: texts.toggledTitle(active), description: texts.toggledText(active, name), variant: 'success' });
      setOpen(false);
      await queryClient.invalidateQueries({ queryKey: [queryKey] });
    } catch {
      toast({ title: 'Error!', description: texts.toggleFailure(active), variant: 'destructive' });
    } finally {
      setBusy(false);
    }
  };
  return (
    <>
      <Button variant={active ? 'destructive' : 'success'} size="sm" onClick={() => setOpen(true)}>
        {active ? 'Deshabilitar' : 'Habilitar'}
      </Button>
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title={texts.toggleTitle(active)}
        description={texts.toggleQuestion(active, name)}
        confirmText={active ? 'Deshabilitar' : 'Habilitar'}
        confirmVariant={active ? 'destructive' : 'success'}
        loading={busy}
        onConfirm={run}
      />
    </>
  );
}

export function ToggleRuleButton({ kind, rule }: { kind: RuleKind; rule: RetailList | RetailPlan }) {
  const stored = { id: rule.id, name: rule.name, isActive: rule.isActive, type: rule.type, rate: parsePercent(rule.rate, 0) };
  return (
    <ToggleButton
      texts={ruleTexts[kind]}
      name={rule.name}
      active={rule.isActive}
      toggle={() => (kind === 'list' ? toggleRetailList(stored) : toggleRetailPlan(stored))}
      queryKey={kind === 'list' ? queryKeys.listas : queryKeys.planes}
    />
  );
}
