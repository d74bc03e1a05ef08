// The five templates as a choice, with the chosen one's description below.

import type { TemplateId } from '@/services/ecommerce/store-types';
import { cn } from '@/ui/cn';
import { templateOf, templates } from '../logic/templates';

export function TemplateChoice({ value, onChange, current }: { value: string; onChange: (id: TemplateId) => void; current?: string }) {
  return (
    <div className="grid gap-2">
      <div className="grid grid-cols-2 gap-2 sm:grid-cols-5" role="radiogroup" aria-label="Template">
        {templates.map((template) => (
          <button
            key={template.id}
            type="button"
            role="radio"
            aria-checked={value === template.id}
            data-testid={`template-${template.id}`}
            onClick={() => onChange(template.id)}
            className={cn('grid gap-0.5 rounded-lg border p-3 text-left text-sm', value === template.id ? 'border-slate-900 ring-1 ring-slate-900' : 'border-slate-200 hover:border-slate-400')}
          >
            <span className="font-medium">
              {template.name}
              {current === template.id && ' (actual)'}
            </span>
            <span className="text-xs text-slate-500">{template.description}</span>
          </button>
        ))}
      </div>
      <p className="text-sm text-slate-600">{templateOf(value).description}</p>
    </div>
  );
}
