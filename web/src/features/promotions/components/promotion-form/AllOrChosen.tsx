// "Todos …" or "… específicos": the whole catalogue (or every client), or the
// chosen ones shown as removable chips with the button that picks more.

import { X } from 'lucide-react';
import type { ReactNode } from 'react';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';

type Texts = { all: string; some: string; chosen: string; none: string; pick: string };
type Item = { id: string; label: string };

export function AllOrChosen({ group, all, onAll, texts, items, onRemove, onPick }: { group: string; all: boolean; onAll: (all: boolean) => void; texts: Texts; items: Item[]; onRemove: (id: string) => void; onPick: () => void }) {
  return (
    <div className="grid gap-2">
      <div role="radiogroup" aria-label={group} className="flex gap-2">
        <ChoiceButton chosen={all} onClick={() => onAll(true)}>{texts.all}</ChoiceButton>
        <ChoiceButton chosen={!all} onClick={() => onAll(false)}>{texts.some}</ChoiceButton>
      </div>
      {!all && (
        <>
          <p className="text-sm font-medium">{texts.chosen}</p>
          <ChosenChips items={items} empty={texts.none} onRemove={onRemove} />
          <div>
            <Button type="button" variant="outline" size="sm" onClick={onPick}>
              {texts.pick}
            </Button>
          </div>
        </>
      )}
    </div>
  );
}

function ChoiceButton({ chosen, onClick, children }: { chosen: boolean; onClick: () => void; children: ReactNode }) {
  return (
    <button type="button" role="radio" aria-checked={chosen} onClick={onClick} className={cn('rounded-lg border px-4 py-2 text-sm font-medium', chosen ? 'border-sky-500 bg-sky-50 text-sky-800 dark:bg-sky-950 dark:text-sky-200' : 'border-slate-200 dark:border-slate-700')}>
      {children}
    </button>
  );
}

function ChosenChips({ items, empty, onRemove }: { items: { id: string; label: string }[]; empty: string; onRemove: (id: string) => void }) {
  if (items.length === 0) return <p className="text-sm text-slate-500">{empty}</p>;
  return (
    <div className="flex flex-wrap gap-1">
      {items.map((item) => (
        <Badge key={item.id} variant="secondary" className="gap-1">
          {item.label}
          <button type="button" aria-label={`Quitar ${item.label}`} onClick={() => onRemove(item.id)}>
            <X className="h-3 w-3" aria-hidden />
          </button>
        </Badge>
      ))}
    </div>
  );
}
