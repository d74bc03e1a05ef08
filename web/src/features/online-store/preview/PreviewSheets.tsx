// The two preview sheets: a template with the sample store (chosen from the
// activation form) and the store's whole home page ("Vista previa completa").

import { ExternalLink } from 'lucide-react';
import { useState } from 'react';
import { templateDemoUrls } from '@/lib/config';
import type { HeroConfig, Section } from '@/services/ecommerce/store-types';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Sheet } from '@/ui/sheet';
import { toast } from '@/lib/toast/toast-queue';
import { openInBrowser } from '../logic/open-outside';
import { byPosition } from '../logic/reorder';
import { templateOf, templates } from '../logic/templates';
import { PreviewFrame } from './PreviewFrame';
import { sampleStore } from './sample-content';
import { SectionPreview } from './SectionPreview';
import { StoreHeader } from './StoreHeader';
import { StoreHero } from './StoreHero';

function TemplateChips({ order, chosen, onChoose }: { order: string[]; chosen: string; onChoose: (id: string) => void }) {
  return (
    <div className="flex flex-wrap gap-2" role="radiogroup" aria-label="Template">
      {order.map((id) => (
        <button key={id} type="button" role="radio" aria-checked={chosen === id} onClick={() => onChoose(id)} className={cn('rounded-full border px-3 py-1 text-sm', chosen === id ? 'border-slate-900 bg-slate-900 text-white' : 'border-slate-300 text-slate-700 hover:bg-slate-100')}>
          {templateOf(id).name}
        </button>
      ))}
    </div>
  );
}

export function TemplatePreviewSheet({ open, onOpenChange, templateId }: { open: boolean; onOpenChange: (open: boolean) => void; templateId: string }) {
  const [shown, setShown] = useState(templateId);
  const [opened, setOpened] = useState(open);
  if (open !== opened) {
    setOpened(open);
    if (open) setShown(templateId);
  }
  const demo = templateDemoUrls[shown];
  const visitDemo = () => openInBrowser(demo).catch(() => toast({ title: 'Error', description: 'No se pudo abrir la demo', variant: 'destructive' }));
  return (
    <Sheet open={open} onOpenChange={onOpenChange} side="right" title={`Preview — ${templateOf(shown).name}`} className="w-[min(900px,95vw)]">
      <div className="grid min-h-0 content-start gap-3 overflow-y-auto p-5">
        <div className="flex flex-wrap items-center gap-3 pr-8">
          <h2 className="text-lg font-semibold">Preview — {templateOf(shown).name}</h2>
          {demo && (
            <Button variant="link" size="sm" onClick={visitDemo}>
              Ver demo <ExternalLink className="ml-1 h-3.5 w-3.5" />
            </Button>
          )}
        </div>
        <TemplateChips order={templates.map((entry) => entry.id)} chosen={shown} onChoose={setShown} />
        <PreviewFrame templateId={shown}>
          <StoreHeader templateId={shown} storeName={sampleStore.name} />
          <StoreHero templateId={shown} store={sampleStore} />
        </PreviewFrame>
      </div>
    </Sheet>
  );
}

const fullPreviewOrder = ['minimal', 'bold', 'classic', 'boutique', 'fresh'];

export function FullPreviewSheet({ open, onOpenChange, templateId, store, sections }: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  templateId: string;
  store: { name?: string | null; description?: string | null; heroConfig?: Partial<HeroConfig> | null };
  sections: Section[];
}) {
  const [shown, setShown] = useState(templateId);
  const [opened, setOpened] = useState(open);
  if (open !== opened) {
    setOpened(open);
    if (open) setShown(templateId);
  }
  const shownStore = { name: store.name || sampleStore.name, description: store.description || sampleStore.description };
  return (
    <Sheet open={open} onOpenChange={onOpenChange} side="right" title={`Vista previa — ${templateOf(shown).name}`} className="w-[min(1000px,96vw)]">
      <div className="grid min-h-0 content-start gap-3 overflow-y-auto p-5">
        <h2 className="pr-8 text-lg font-semibold">Vista previa — {templateOf(shown).name}</h2>
        <TemplateChips order={fullPreviewOrder} chosen={shown} onChoose={setShown} />
        <PreviewFrame templateId={shown}>
          <StoreHeader templateId={shown} storeName={shownStore.name} />
          <StoreHero templateId={shown} store={shownStore} hero={store.heroConfig} />
          {byPosition(sections.filter((section) => section.enabled)).map((section) => (
            <SectionPreview key={section.id} templateId={shown} section={section} />
          ))}
        </PreviewFrame>
      </div>
    </Sheet>
  );
}
