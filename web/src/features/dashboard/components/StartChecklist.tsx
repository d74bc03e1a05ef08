import { Check, Lock } from 'lucide-react';
import { useNavigate } from 'react-router';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Skeleton } from '@/ui/feedback';
import { Panel } from '@/ui/panel';
import { useMayOpen } from '@/app/access/use-may-open';
import { useChecklist } from '../hooks/use-checklist';

export function StartChecklist() {
  const navigate = useNavigate();
  const { checklist, failed, hidden, hide } = useChecklist();
  const mayOpen = useMayOpen();
  if (hidden || failed) return null;
  if (!checklist) return <Skeleton className="h-40 w-full" />;
  if (checklist.complete) {
    return (
      <Panel title="¡Felicitaciones! Ya estás listo para usar Quor" description="Has completado todos los pasos del onboarding. Ahora puedes comenzar a operar normalmente.">
        <Button onClick={hide}>Cerrar</Button>
      </Panel>
    );
  }
  return (
    <Panel title="¿Cómo empezar?" description={`Completa estos pasos para comenzar a usar Quor (${checklist.done}/${checklist.total} completados)`}>
      <div className="mb-3 flex items-center gap-2">
        <div className="h-2 flex-1 overflow-hidden rounded-full bg-slate-100 dark:bg-slate-800" role="progressbar" aria-valuenow={checklist.percent} aria-valuemin={0} aria-valuemax={100}>
          <div className="h-full rounded-full bg-brand" style={{ width: `${checklist.percent}%` }} />
        </div>
        <span className="text-xs font-medium text-slate-600">{checklist.percent}%</span>
      </div>
      <ol className="grid gap-1.5 sm:grid-cols-2 lg:grid-cols-4">
        {checklist.steps.map((step, index) => {
          // A step whose screen the user may not open is shown, but offers no way there.
          const open = step.unlocked && !step.done && mayOpen(step.target);
          return (
            <li
              key={step.id}
              data-step={step.id}
              data-state={step.done ? 'done' : step.unlocked ? 'open' : 'locked'}
              className={cn('flex items-start gap-2 rounded-md border px-2.5 py-2', open ? 'cursor-pointer border-indigo-200 bg-indigo-50/50 dark:border-indigo-900 dark:bg-indigo-950/40' : 'border-slate-100 dark:border-slate-800', !step.unlocked && 'opacity-60')}
              onClick={open ? () => navigate(step.target) : undefined}
              title={step.unlocked ? undefined : 'Completa el paso anterior para desbloquear'}
            >
              <span className={cn('flex h-6 w-6 shrink-0 items-center justify-center rounded-full text-xs font-semibold', step.done ? 'bg-emerald-600 text-white' : 'bg-slate-200 text-slate-700 dark:bg-slate-700 dark:text-slate-200')}>
                {step.done ? <Check className="h-3.5 w-3.5" aria-label="Completado" /> : !step.unlocked ? <Lock className="h-3 w-3" aria-hidden /> : index + 1}
              </span>
              <div className="min-w-0 flex-1">
                <p className={cn('text-sm font-medium leading-5', step.done && 'line-through text-slate-500')}>{step.title}</p>
                <p className="text-xs text-slate-500">{step.unlocked ? step.description : 'Completa el paso anterior para desbloquear'}</p>
                {open && (
                  <Button size="sm" className="mt-1.5 h-7" onClick={(event) => (event.stopPropagation(), navigate(step.target))}>
                    {step.button}
                  </Button>
                )}
              </div>
            </li>
          );
        })}
      </ol>
    </Panel>
  );
}
